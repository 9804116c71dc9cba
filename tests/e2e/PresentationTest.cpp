// The presentation of the shipped campaign, played through the chapter map's buttons: a damage
// number for every hit, the hero's animation in a fight and at its death, a choice day's location
// scrolling in and being entered, and screenshots of the moving world, the map and a fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/Chapters/Config/DayEventConfig.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Views/Location.h"
#include "game/Chapters/Views/LocationsView.h"
#include "game/Combat/Managers/PlayerAttackManager.h"
#include "game/Combat/Views/HitInfoEffect.h"
#include "game/Combat/Views/HitInfoSpawner.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/Managers/EnemiesManager.h"
#include "game/Enviro/Views/BackgroundParallaxView.h"
#include "game/GameMode/Managers/GameModeManager.h"
#include "game/Health/Health.h"
#include "game/ObjectPool/Managers/ObjectPoolManager.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Player/Player.h"
#include "game/Player/Views/PlayerAnimator.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/Screenshot.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using Game::GameMode;
using Game::GameState;
using Game::TurnStep;

// Looked up afresh on each call, so a test holds no hero reference across steps. The player
// manager and its player must exist by then; nothing here checks for null.
engine::GameObject& HeroObject() { return *Game::PlayerManager::instance->GetPlayer()->gameObject(); }
Game::Health& HeroHealth() { return *HeroObject().GetComponent<Game::Health>(); }
engine::Animator& HeroAnimator() { return *HeroObject().GetComponentInChildren<engine::Animator>(true); }

// True once the game leaves Combat mode or leaves the Gameplay state, so a win and a loss both end
// a fight. Callers that need to know which one read the game state afterwards.
bool FightOver() {
  return Game::GameModeManager::instance->currentGameMode() != GameMode::Combat ||
         Game::GameStateManager::instance->currentGameState() != GameState::Gameplay;
}

// Every number now floating.
std::vector<Game::HitInfoEffect*> FloatingNumbers() {
  return Game::ObjectPoolManager::instance->gameObject()->GetComponentsInChildren<Game::HitInfoEffect>();
}

// Watches a fight: every damage report of a fighter must be shown by a number of its spawner
// (the critical number taken at a critical hit's announcement stands for that hit's report),
// looked up once the frame has run: an active number of the right kind, at the spawner, showing
// the damage, and not counted for another report.
class NumberWatch {
 public:
  // A critical hit queues its report here, at the announcement, and marks the fighter. The damage
  // report that follows uses up the mark instead of queueing a second entry. This relies on the
  // announcement coming before the report: a critical hit for 30 leaves one entry, 30 as
  // "CritNumber", and none as "HitNumber".
  NumberWatch() {
    crit_ = Game::PlayerAttackManager::CriticalHit.Join([this](Game::Enemy* enemy, int dmg) {
      engine::Ref<Game::Health> health = enemy->GetComponent<Game::Health>();
      pendingCrit_.insert(health.get());
      pending_.push_back({health, dmg, "CritNumber"});
    });
  }
  // The handlers capture `this`, so they must leave their events before the watch goes away. A
  // followed fighter may already be destroyed, hence the test of its reference.
  ~NumberWatch() {
    for (auto& [health, token] : tokens_)
      if (health) health->DamageReceived.Leave(token);
    Game::PlayerAttackManager::CriticalHit.Leave(crit_);
  }
  // A copy would hold the same tokens and leave the events a second time, while the handlers still
  // pointed at the first object.
  NumberWatch(const NumberWatch&) = delete;
  NumberWatch& operator=(const NumberWatch&) = delete;

  // Call it once per fighter: a second call would join a second handler and count each report
  // twice.
  void Follow(Game::Health& health) {
    engine::Ref<Game::Health> target = &health;
    tokens_.push_back({target, health.DamageReceived.Join([this, target](int dmg) {
                         ++reports;
                         // `erase` returns 1 when the fighter was marked by a critical hit, whose
                         // entry is already queued. The report still counts in `reports`.
                         if (pendingCrit_.erase(target.get())) return;
                         pending_.push_back({target, dmg, "HitNumber"});
                       })});
  }

  // Matches the reports of the frames run since the last call with their numbers.
  void Resolve() {
    // Numbers come from a pool, so the same object can return for a later hit. Claims on numbers
    // that are gone or inactive are dropped before matching; otherwise a reused number would be
    // taken for one already counted.
    for (auto it = claimed_.begin(); it != claimed_.end();)
      it = *it && (*it)->gameObject()->activeInHierarchy() ? std::next(it) : claimed_.erase(it);
    // A report gets a single try: the queue is emptied whether or not its number was found, and a
    // miss stays behind in `problems`.
    for (const Report& r : pending_) Claim(r);
    pending_.clear();
  }

  // `reports` counts the damage reports of followed fighters, `shown` those matched with a number.
  // Mismatches are collected as text, so the fight plays on and the test prints them together at
  // the end.
  int reports = 0, shown = 0;
  std::vector<std::string> problems;

 private:
  struct Report {
    engine::Ref<Game::Health> health;
    int dmg;
    std::string kind;
  };
  // Takes the first floating number that passes the tests of kind, text, place and not being
  // claimed yet, and claims it. If none passes, the miss is recorded as a problem.
  void Claim(const Report& r) {
    if (!r.health) return;  // the fighter is gone with its numbers' owner
    Game::HitInfoSpawner* spawner = r.health->gameObject()->GetComponentInChildren<Game::HitInfoSpawner>();
    const std::string who = r.health->gameObject()->name();
    if (!spawner) {
      problems.push_back(who + " has no damage numbers");
      return;
    }
    for (Game::HitInfoEffect* n : FloatingNumbers()) {
      engine::Ref<Game::HitInfoEffect> ref = n;
      // Numbers are told apart by object name: a report of kind "HitNumber" looks for
      // "HitNumber(Clone)". The text must equal the damage exactly, so 12 does not match "120".
      if (n->gameObject()->name() != r.kind + "(Clone)" ||
          n->GetComponentInChildren<engine::WorldText>()->text != std::to_string(r.dmg))
        continue;
      // Separates two fighters hit for the same damage. It needs the number still at its starting
      // point, which is why reports are resolved while the fight runs and not after it.
      if (engine::Vector3::Distance(n->transform()->position(), spawner->transform()->position()) > 1e-3f) continue;
      // Two hits of 5 on one fighter in the same frame need two numbers; without this test, one
      // number would answer for both.
      if (std::find(claimed_.begin(), claimed_.end(), ref) != claimed_.end()) continue;
      claimed_.push_back(ref);
      ++shown;
      return;
    }
    problems.push_back(who + " took " + std::to_string(r.dmg) + " and no " + r.kind + " shows it");
  }

  std::vector<std::pair<engine::Ref<Game::Health>, engine::EventToken>> tokens_;
  engine::EventToken crit_ = 0;
  // The pointers serve only as keys and are not dereferenced, so a fighter that dies while marked
  // does no harm here.
  std::set<const Game::Health*> pendingCrit_;
  std::vector<Report> pending_;
  std::vector<engine::Ref<Game::HitInfoEffect>> claimed_;
};

// One turn of a plain player: the longest attack link, played out to the next input step.
bool PlayTurn(engine::testing::Harness& h, NumberWatch* watch = nullptr) {
  // Healing and defence gems are left out so that the turn deals damage. When no such link exists
  // any gem will do, since the turn must still pass; with no link at all the turn fails.
  e2e::Path link =
      e2e::FindLink(6, [](const Game::GemTypeConfig& t) { return t.name() != "GemHeal" && t.name() != "GemDefence"; });
  if (link.empty()) link = e2e::FindLink(6);
  if (link.empty()) return false;
  e2e::DragAlong(h, link);
  e2e::Release(link);
  // The turn starts in PlayerInput, the same step the wait below looks for. This frame lets the
  // released link take effect first, so the wait does not end on the state it started from.
  h.Step();
  return h.RunUntil(
      [&] {
        // Resolving inside the wait's condition matches reports as the fight runs, before their
        // numbers drift off or go back to the pool.
        if (watch) watch->Resolve();
        return FightOver() || (e2e::At(TurnStep::PlayerInput) && e2e::BoardFull());
      },
      60 * 60);
}

// GoogleTest builds a new fixture for each test, so each one boots its own harness. A failed boot
// is a fatal failure in `SetUp`, which keeps the test body from running.
class Presentation : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(e2e::BootToMainMenu(h)); }
  engine::testing::Harness h;
};

TEST_F(Presentation, EveryHitOfAFightFromTheMapFloatsTheDamageItDealt) {
  NumberWatch watch;
  std::vector<std::string> spawnNumbers;
  // Joined before the fight starts, because the wave spawns while it is being started. The handler
  // captures locals by reference and leaves right after.
  engine::EventToken spawned = Game::EnemiesManager::WaveSpawned.Join([&](int, const Game::EnemyList& wave) {
    for (const auto& enemy : wave) watch.Follow(*enemy->GetComponent<Game::Health>());
    for (Game::HitInfoEffect* n : FloatingNumbers())  // the stats rescaled at spawn report 0 or nothing
      spawnNumbers.push_back(n->GetComponentInChildren<engine::WorldText>()->text);
  });
  ASSERT_TRUE(e2e::StartFight(h));
  Game::EnemiesManager::WaveSpawned.Leave(spawned);
  // The hero is followed only from here, so nothing reported while the fight was starting counts
  // for it.
  watch.Follow(HeroHealth());
  for (const std::string& n : spawnNumbers) EXPECT_EQ(n, "0");

  for (int turn = 0; turn < 40 && !FightOver(); ++turn) {
    ASSERT_TRUE(PlayTurn(h, &watch)) << "turn " << turn << "\n" << h.LogText();
  }
  // The loop also ends after 40 turns; this tells a finished fight from one that ran out of turns.
  EXPECT_TRUE(FightOver());
  EXPECT_GT(watch.reports, 5) << "hits on both sides";
  EXPECT_GT(watch.shown, 5);
  EXPECT_TRUE(watch.problems.empty()) << ::testing::PrintToString(watch.problems);
  h.StepSeconds(2);
  EXPECT_TRUE(FloatingNumbers().empty()) << "every number went back to its pool";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(Presentation, TheHeroRunsIntoAFightAttacksAndAtALossFallsAndFades) {
  ASSERT_TRUE(e2e::PlayToFightDay(h));
  EXPECT_TRUE(HeroAnimator().GetBool("Walk"));
  ASSERT_TRUE(e2e::TapButton(h, "FightButton"));
  EXPECT_TRUE(HeroAnimator().GetBool("Run")) << "running to the fight";
  ASSERT_TRUE(h.RunUntil([] { return e2e::At(TurnStep::PlayerInput) && e2e::BoardFull(); }, 600));
  EXPECT_FALSE(HeroAnimator().GetBool("Run") || HeroAnimator().GetBool("Walk")) << "standing once the wave is in";

  bool attacked = false;
  // The flag is read at the moment the sequence starts and then kept, since the animation may be
  // over by the time the turn returns.
  engine::EventToken attack = Game::PlayerAttackManager::AttackSequenceStarted.Join(
      [&](int) { attacked = attacked || HeroAnimator().GetBool("Attack"); });
  // With one health left, the next hit that gets through is deadly, so the loss comes within the
  // few turns allowed.
  HeroHealth().SetCurrentHealth(1);
  for (int turn = 0; turn < 10 && !FightOver(); ++turn) ASSERT_TRUE(PlayTurn(h)) << h.LogText();
  Game::PlayerAttackManager::AttackSequenceStarted.Leave(attack);
  EXPECT_TRUE(attacked);
  // The loop would stop on a win as well; the checks on the death animation make sense only after
  // a loss.
  ASSERT_EQ(Game::GameStateManager::instance->currentGameState(), GameState::GameOver);
  EXPECT_TRUE(HeroAnimator().GetBool("Dead"));
  // The "Dead" flag is set at once, but the animator needs some frames to move into the state of
  // that name.
  h.StepSeconds(0.2f);
  EXPECT_EQ(HeroAnimator().currentStateName(), "Dead");
  // Gathered before the fade ends, so the check two seconds later looks at the same sprites,
  // whatever has become of them by then.
  std::vector<engine::SpriteRenderer*> sprites = HeroObject()
                                                     .GetComponent<Game::PlayerAnimator>()
                                                     ->view->gameObject()
                                                     ->GetComponentsInChildren<engine::SpriteRenderer>();
  ASSERT_FALSE(sprites.empty());
  h.StepSeconds(2);
  for (engine::SpriteRenderer* s : sprites) EXPECT_EQ(s->color.a, 0) << s->gameObject()->name();
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// Presses the map's buttons (the next day; option A of an open choice) until the day's event is
// a choice with a location.
::testing::AssertionResult PlayToChoiceLocationDay(engine::testing::Harness& h) {
  if (auto played = e2e::TapButton(h, "PlayButton"); !played) return played;
  for (int taps = 0; taps < 40; ++taps) {
    // The cast gives null for any other kind of event, and the loop then presses on. The check
    // comes before any tap, so the function returns with the choice still open and the location
    // just set off.
    auto* choice = dynamic_cast<Game::ChoiceEvent*>(Game::ChapterManager::instance->dayEvent());
    if (choice && choice->locationPrefab) return ::testing::AssertionSuccess();
    const bool ready = h.RunUntil(
        [] { return e2e::Tappable("FightButton") || e2e::Tappable("OptionA") || e2e::Tappable("NextDayButton"); }, 600);
    if (!ready) return ::testing::AssertionFailure() << "the map offers no button to press\n" << h.LogText();
    if (e2e::Tappable("FightButton")) {  // a fight first: won by a plain player
      if (auto fought = e2e::TapButton(h, "FightButton"); !fought) return fought;
      if (!h.RunUntil([] { return e2e::At(TurnStep::PlayerInput) && e2e::BoardFull(); }, 600))
        return ::testing::AssertionFailure() << "the fight never asked for a link\n" << h.LogText();
      for (int turn = 0; turn < 60 && !FightOver(); ++turn)
        if (!PlayTurn(h)) return ::testing::AssertionFailure() << "the fight stalled\n" << h.LogText();
      // The fight loop ends on a loss or after 60 turns too. A loss leaves the Gameplay state, and
      // no map would follow it.
      if (Game::GameStateManager::instance->currentGameState() != GameState::Gameplay)
        return ::testing::AssertionFailure() << "the fight before the choice was lost";
      continue;
    }
    if (auto tapped = e2e::TapButton(h, e2e::Tappable("OptionA") ? "OptionA" : "NextDayButton"); !tapped) return tapped;
  }
  return ::testing::AssertionFailure() << "no choice location day\n" << h.LogText();
}

TEST_F(Presentation, AChoiceDaysLocationScrollsInIsEnteredAndLeftThroughTheMap) {
  std::vector<std::string> events;
  engine::EventToken a = Game::LocationsView::PlayerMovingToLocation.Join([&] { events.push_back("moving"); });
  engine::EventToken b = Game::LocationsView::PlayerLocationEntered.Join([&] { events.push_back("entered"); });
  engine::EventToken c = Game::LocationsView::PlayerLocationExited.Join([&] { events.push_back("exited"); });
  ASSERT_TRUE(PlayToChoiceLocationDay(h));
  Game::LocationsView& view = *Game::LocationsView::instance;
  engine::Transform* location = view.currentLocation();
  ASSERT_NE(location, nullptr);
  // Taken once and used as a fixed point: the location scrolls towards the hero, who runs in
  // place.
  const float heroX = HeroObject().transform()->position().x;
  const float startX = location->position().x;
  EXPECT_GT(startX - heroX, 6) << "it appears ahead, off the screen";
  EXPECT_TRUE(HeroAnimator().GetBool("Run"));
  ASSERT_TRUE(h.RunUntil([&] { return view.isPlayerInLocation(); }, 60 * 20)) << h.LogText();
  EXPECT_LT(location->position().x, startX);
  EXPECT_LE(location->position().x - heroX, location->GetComponent<Game::Location>()->playerStopDistance);
  EXPECT_FALSE(HeroAnimator().GetBool("Run") || HeroAnimator().GetBool("Walk")) << "the hero stops at it";

  ASSERT_TRUE(e2e::TapButton(h, "OptionA"));
  ASSERT_TRUE(e2e::TapButton(h, "NextDayButton"));
  EXPECT_FALSE(view.isPlayerInLocation());
  Game::LocationsView::PlayerMovingToLocation.Leave(a);
  Game::LocationsView::PlayerLocationEntered.Leave(b);
  Game::LocationsView::PlayerLocationExited.Leave(c);
  // Read after the tap on the next day, so `dayEvent` is already the new day's. If that day has a
  // location of its own, the hero sets off for it and "moving" is expected in place of "exited".
  const std::vector<std::string> expected =
      dynamic_cast<Game::ChoiceEvent*>(Game::ChapterManager::instance->dayEvent()) &&
              dynamic_cast<Game::ChoiceEvent*>(Game::ChapterManager::instance->dayEvent())->locationPrefab
          ? std::vector<std::string>{"moving", "entered", "moving"}
          : std::vector<std::string>{"moving", "entered", "exited"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

// The places along a row of pixels where the colour turns from `a` to anything else or back.
std::vector<int> Edges(SDL_Surface* shot, float screenY, e2e::Rgb a) {
  // Records the first column after each change, in both directions. With `a` at columns 0, 1 and 4
  // of a five pixel row, the result is {2, 4}. The colour must match exactly.
  std::vector<int> edges;
  bool was = e2e::PixelAt(shot, {0, screenY}) == a;
  for (int x = 1; x < shot->w; ++x) {
    const bool is = e2e::PixelAt(shot, {static_cast<float>(x), screenY}) == a;
    if (is != was) edges.push_back(x);
    was = is;
  }
  return edges;
}

// The tolerance holds per channel and includes its limit: with 6, a red of 100 is near 106 but not
// 107.
bool Near(e2e::Rgb p, e2e::Rgb q, int tolerance = 6) {
  return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}

// Pixels of colour `c` (within a tolerance) in a square of `radius` around a world point.
int CountNear(SDL_Surface* shot, engine::Vector3 world, int radius, e2e::Rgb c, int tolerance = 40) {
  // The centre is a world point, but the radius is in screen pixels. The square has 2 * radius + 1
  // pixels a side, so radius 6 gives at most 169 matches, the scale against which callers set
  // their thresholds.
  const engine::Vector2 at = e2e::ScreenOf(world);
  int n = 0;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) n += Near(e2e::PixelAt(shot, {at.x + dx, at.y + dy}), c, tolerance);
  return n;
}

constexpr e2e::Rgb kSky{0x2C, 0x3D, 0x6B}, kMountains{0x44, 0x55, 0x8A}, kGround{0x5A, 0x43, 0x30};

TEST_F(Presentation, ScreenshotsShowTheWorldMovingBehindTheMenuAndTheMapWithAChoiceLocation) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  h.Step();
  // Three frames a second apart in the main menu: the mountains' outline moves left.
  std::vector<std::vector<int>> rows;
  // Set from the first frame and kept, so all three frames are read along the same row of pixels.
  float rowY = 0;
  for (int k = 0; k < 3; ++k) {
    // No wait before the first shot, so neighbouring frames lie exactly one second apart.
    if (k) h.StepSeconds(1);
    const e2e::Image shot = screen.Shoot("world_frame_" + std::to_string(k) + ".png");
    ASSERT_TRUE(shot) << IMG_GetError();
    if (!k) rowY = e2e::ScreenOf({0, 5.0f, 0}).y;
    rows.push_back(Edges(shot.get(), rowY, kMountains));
    EXPECT_GT(CountNear(shot.get(),
                        engine::FindFirstObjectByType<Game::Player>()->transform()->position() +
                            engine::Vector3{-1.2f, -1.25f, 0},
                        6, kGround, 12),
              20)
        << "the ground beside the hero";
  }
  // The shift that lines up most of a frame's edges with the frame before; the mountains move a
  // second's worth (their speed at factor 1 in the main menu).
  const int expected = static_cast<int>(e2e::ScreenOf({0.45f, 0, 0}).x - e2e::ScreenOf({0, 0, 0}).x + 0.5f);
  for (int k = 1; k < 3; ++k) {
    ASSERT_GE(rows[k].size(), 3u) << "frame " << k;
    int best = -1, bestMatches = 0;
    // Tries each shift and counts the edge pairs it lines up within a pixel. An edge at 200 that
    // is now at 155 matches at 45, and also at 44 and 46.
    for (int shift = 0; shift <= 4 * expected; ++shift) {
      int matches = 0;
      for (int e : rows[k])
        for (int before : rows[k - 1]) matches += std::abs(before - shift - e) <= 1;
      // Only a strictly better count replaces the best, so a tie keeps the smallest shift: 44 in
      // that case. The tolerance of 2 below absorbs this. With no match at all, `best` stays -1.
      if (matches > bestMatches) best = shift, bestMatches = matches;
    }
    EXPECT_NEAR(best, expected, 2) << "frame " << k;
    EXPECT_GE(bestMatches, 3) << "frame " << k;
  }

  // The map on a choice day: the location stands outlined on the ground ahead of the hero.
  ASSERT_TRUE(PlayToChoiceLocationDay(h));
  ASSERT_TRUE(h.RunUntil([] { return Game::LocationsView::instance->isPlayerInLocation(); }, 60 * 20));
  h.StepSeconds(1.5f);  // the cameras settled
  const e2e::Image map = screen.Shoot("map_location.png");
  ASSERT_TRUE(map) << IMG_GetError();
  // Its outline: the scenery's own sprite tinted by the outliner's colour, just outside the sprite.
  engine::Transform* scenery = Game::LocationsView::instance->currentLocation();
  // Starts from the first sprite so that the pointer is set; the name check after the loop fails
  // if no sprite is called "Outline".
  auto* outline = scenery->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>().front();
  for (auto* r : scenery->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
    if (r->gameObject()->name() == "Outline") outline = r;
  ASSERT_EQ(outline->gameObject()->name(), "Outline");
  auto rgb = [](engine::Color c) {
    return e2e::Rgb{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
  };
  // The outline sprite has a fill and a border colour, each multiplied by the renderer's tint, so
  // pixels of both are counted.
  const engine::Sprite& sprite = *outline->sprite;
  const int border =
      CountNear(map.get(), outline->transform()->position(), 60, rgb(sprite.color * outline->color), 8) +
      CountNear(map.get(), outline->transform()->position(), 60, rgb(sprite.shape.outline * outline->color), 8);
  EXPECT_GT(border, 30) << "its outline";
  EXPECT_GT(CountNear(map.get(), {0, 5.5f, 0}, 150, kSky, 3), 2000) << "the sky above";
  EXPECT_GT(
      CountNear(map.get(), HeroObject().transform()->position() + engine::Vector3{1.2f, -1.25f, 0}, 6, kGround, 12), 20)
      << "the hero on the ground";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

TEST_F(Presentation, AScreenshotOfAFightShowsTheAnimatedHeroAndAFloatingNumberOverTheWorld) {
  e2e::OffscreenScreen screen;
  ASSERT_TRUE(screen.opened());
  ASSERT_TRUE(e2e::StartFight(h));
  e2e::Path link =
      e2e::FindLink(6, [](const Game::GemTypeConfig& t) { return t.name() != "GemHeal" && t.name() != "GemDefence"; });
  ASSERT_GE(link.size(), 2u);
  e2e::DragAlong(h, link);
  e2e::Release(link);
  // Waits for a number that has grown to full size, as a smaller one may show too little ink to
  // count. The screenshot is taken without another step, so the number is still as it was found.
  Game::HitInfoEffect* number = nullptr;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        for (Game::HitInfoEffect* n : FloatingNumbers())
          if (n->GetComponentInChildren<engine::WorldText>()->transform()->localScale().x >= 1) number = n;
        return number != nullptr;
      },
      60 * 10))
      << h.LogText();
  EXPECT_TRUE(HeroAnimator().IsInState("Attack") || HeroAnimator().IsInState("Melee"))
      << HeroAnimator().currentStateName();
  const e2e::Image shot = screen.Shoot("fight_numbers.png");
  ASSERT_TRUE(shot) << IMG_GetError();
  auto* text = number->GetComponentInChildren<engine::WorldText>();
  // Scales the text's colour from 0..1 to 0..255, cutting off fractions. The wide tolerance of 50
  // below also takes in pixels blended at the edges of the digits.
  const e2e::Rgb ink{static_cast<int>(text->color.r * 255), static_cast<int>(text->color.g * 255),
                     static_cast<int>(text->color.b * 255)};
  EXPECT_GT(CountNear(shot.get(), text->transform()->position(), 14, ink, 50), 15) << "the number " << text->text;
  EXPECT_GT(CountNear(shot.get(), {0, 5.5f, 0}, 150, kSky, 3), 2000) << "the world behind the fight";
  EXPECT_EQ(h.errors(), 0) << h.LogText();
}

}  // namespace
