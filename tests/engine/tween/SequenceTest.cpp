// Sequences: layout, callback order, loops, ownership.
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace engine;

namespace {
// The setter does nothing; the tween only takes up time on a timeline and carries callbacks.
Tween Idle(float duration) {
  return Tween::Float(0, 1, duration, [](float) {});
}
}  // namespace

TEST_F(TweenTest, SequenceCallbacksFireInTimeOrderWhateverTheFrames) {
  // The framings last 1.0, 1.0, 0.6 and 0.81 s, all past the sequence's 0.5 s, yet they cut it at
  // different places. One frame may cover the whole timeline, so callbacks have to be sorted by
  // their time and not by the frame that finds them.
  const std::vector<float> framings[] = {{1.0f}, std::vector<float>(20, 0.05f), {0.2f, 0.2f, 0.2f}, {0.31f, 0.5f}};
  for (const std::vector<float>& frames : framings) {
    SCOPED_TRACE(frames.size());
    trace.clear();
    Sequence s = Sequence::Create();
    s.Append(Idle(0.2f).OnComplete(Note("A")));  // 0.0 .. 0.2
    s.AppendCallback(Note("c1"));                // 0.2
    s.AppendInterval(0.1f);                      // 0.2 .. 0.3
    s.Append(Idle(0.2f).OnComplete(Note("B")));  // 0.3 .. 0.5
    // Join starts with the item appended last, at 0.3, so C ends at 0.4 and comes before B
    // although it was added later.
    s.Join(Idle(0.1f).OnComplete(Note("C")));    // 0.3 .. 0.4
    s.InsertCallback(0.05f, Note("i"));          // 0.05
    // Append positions follow the latest end, 0.5, not the end of the shorter joined item. B also
    // ends at 0.5, and on a tie the item added first goes first.
    s.AppendCallback(Note("end"));               // 0.5
    s.OnComplete(Note("sequence"));
    for (float dt : frames) Step(dt);
    EXPECT_EQ(trace, (Trace{"i", "A", "c1", "C", "B", "end", "sequence"}));
    EXPECT_FALSE(s.IsActive());
  }
}

TEST_F(TweenTest, SequenceItemsStartWhenReachedAndRunInParallelWhenJoinedOrInserted) {
  Transform* tr = box->transform();
  float joined = 0, inserted = 0;
  Sequence s = Sequence::Create();
  s.Append(TransformTween::MoveBy(tr, {1, 0, 0}, 0.5f).SetEase(Ease::Linear));
  s.Join(Tween::Float(0, 2, 0.25f, [&](float v) { joined = v; }).SetEase(Ease::Linear));
  s.Append(TransformTween::MoveBy(tr, {1, 0, 0}, 0.5f).SetEase(Ease::Linear));  // from where the first ended
  s.Insert(0.25f, Tween::Float(0, 1, 0.5f, [&](float v) { inserted = v; }).SetEase(Ease::Linear));
  // At 0.5 s the first move is done, the joined tween ended at 0.25 s, and the inserted one, begun
  // at 0.25 s, is half way through its 0.5 s.
  Step(0.5f);
  EXPECT_EQ(tr->position().x, 1);
  EXPECT_EQ(joined, 2);
  EXPECT_NEAR(inserted, 0.5f, 1e-6f);
  // At 0.75 s the second move is half way from 1 to 2 and the inserted tween has just ended.
  Step(0.25f);
  EXPECT_NEAR(tr->position().x, 1.5f, 1e-6f);
  EXPECT_EQ(inserted, 1);
  Step(0.25f);
  EXPECT_EQ(tr->position().x, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartOrYoyo) {
  struct Case {
    LoopType type;
    std::vector<float> values;  // after each 0.5 s step
    int callbacks;              // the callback at 1.0 s fires going forward only
  };
  // A frame landing on the end of a loop already shows the start of the next one: Restart gives 0
  // at 1.0 s, while Yoyo turns round there and shows 1. The last loop has no successor, so it
  // keeps its own end value.
  const Case cases[] = {
      {LoopType::Restart, {0.5f, 0, 0.5f, 1}, 2},
      {LoopType::Yoyo, {0.5f, 1, 0.5f, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
    float v = -1;
    int calls = 0, loops = 0;
    Sequence s = Sequence::Create();
    s.Append(Tween::Float(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear));
    s.AppendCallback([&] { ++calls; });
    s.SetLoops(2, c.type).OnLoop([&] { ++loops; });
    for (float expected : c.values) {
      Step(0.5f);
      EXPECT_NEAR(v, expected, 1e-6f);
    }
    EXPECT_EQ(calls, c.callbacks);
    // OnLoop counts the last loop too, so two loops give two calls.
    EXPECT_EQ(loops, 2);
    EXPECT_FALSE(s.IsActive());
  }
}

// Killing a sequence ends its tweens without running their own complete or kill callbacks; only
// the sequence's OnKill is heard.
TEST_F(TweenTest, ASequenceOwnsItsTweens) {
  Tween inner = Idle(1).OnComplete(Note("inner complete")).OnKill(Note("inner kill"));
  Sequence s = Sequence::Create().Append(inner);
  s.OnKill(Note("sequence kill"));
  Step(0.5f);
  EXPECT_TRUE(inner.IsActive());
  EXPECT_EQ(TweenManager::Get().count(), 1);  // only the sequence is top-level
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
  // Runs past the time the inner tween would have ended, to show that it does not go on by itself.
  Step(1);
  EXPECT_EQ(trace, (Trace{"sequence kill"}));

  // A nested tween whose target dies drops out; the sequence goes on.
  GameObject* doomed = harness.Create("Doomed");
  Sequence t = Sequence::Create();
  t.Append(TransformTween::MoveLocal(doomed->transform(), {1, 0, 0}, 0.5f).OnComplete(Note("doomed")));
  t.AppendCallback(Note("after"));
  Object::Destroy(doomed);
  Step(0.25f);
  // Reaches 0.75 s, past the 0.5 s where the move would have ended. Its OnComplete stays silent,
  // but its place on the timeline is kept and the callback behind it still runs.
  Step(0.5f);
  EXPECT_EQ(trace, (Trace{"sequence kill", "after"}));
}

TEST_F(TweenTest, CompletingASequenceRunsItsRemainingCallbacksInOrder) {
  float v = 0;
  Sequence s = Sequence::Create();
  s.Append(Tween::Float(0, 1, 1, [&](float x) { v = x; }).OnComplete(Note("A")));
  s.AppendCallback(Note("c"));
  s.Append(Idle(1).OnComplete(Note("B")));
  s.OnComplete(Note("sequence"));
  Step(0.5f);
  // Called half way through the first tween: the sequence jumps over the rest of its timeline but
  // still visits each item in order before its own OnComplete.
  s.Complete();
  EXPECT_EQ(v, 1);
  EXPECT_EQ(trace, (Trace{"A", "c", "B", "sequence"}));
}

TEST_F(TweenTest, OnlyFreshTweensJoinAndOnlyUnstartedSequencesTakeThem) {
  harness.ExpectLog(engine::LogLevel::Error, "has already started");
  harness.ExpectLog(engine::LogLevel::Warning, "loops forever; inside a sequence it runs one loop");
  Sequence s = Sequence::Create().Append(Idle(1));
  // The first step starts the sequence, and from then on its timeline is closed to new items.
  Step(0.1f);
  float v = 0;
  Tween late = Tween::Float(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear);
  s.Append(late);
  EXPECT_EQ(harness.errors("has already started"), 1);
  Step(0.5f);
  EXPECT_NEAR(v, 0.5f, 1e-6f);  // refused: it plays on its own

  Sequence fresh = Sequence::Create();
  fresh.Append(late);
  s.AppendCallback(Note("refused"));
  // The count is a running total: the first refusal, then a started tween offered to a fresh
  // sequence, then a callback offered to a started one.
  EXPECT_EQ(harness.errors("has already started"), 3);
  // An endless item would leave the sequence without an end, so it counts as a single loop of 0.5
  // s.
  fresh.Append(Idle(0.5f).SetLoops(-1));  // taken, for one loop
  EXPECT_EQ(harness.CountLog(LogLevel::Warning, "loops forever"), 1);
  // Takes the first sequence to 1.6 s, beyond its 1 s length, so a callback that had been accepted
  // would have run by now.
  Step(1);
  EXPECT_TRUE(trace.empty());  // the refused callback never runs
  EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenTest, NestedDelaysLoopsAndSequencesKeepTheirPlaceOnTheTimeline) {
  float v = -1;
  Sequence inner = Sequence::Create();
  inner.AppendCallback(Note("inner start"));
  // The delay counts once and not per loop: 0.25 + 2 * 0.25 = 0.75 s.
  inner.Append(Tween::Float(0, 1, 0.25f, [&](float x) { v = x; })
                   .SetEase(Ease::Linear)
                   .SetDelay(0.25f)
                   .SetLoops(2, LoopType::Yoyo));  // 0.0 .. 0.75
  inner.AppendCallback(Note("inner end"));
  Sequence outer = Sequence::Create();
  outer.AppendInterval(0.5f);
  outer.Append(inner);  // 0.5 .. 1.25
  outer.AppendCallback(Note("outer end"));
  Step(0.5f);
  EXPECT_EQ(trace, (Trace{"inner start"}));
  EXPECT_EQ(v, -1);  // in its delay
  // Outer time 0.875 is 0.375 in the inner sequence and, less the delay, 0.125 into a 0.25 s loop:
  // half way.
  Step(0.375f);
  EXPECT_NEAR(v, 0.5f, 1e-6f);
  Step(0.25f);  // 0.125 into the way back
  EXPECT_NEAR(v, 0.5f, 1e-6f);
  EXPECT_EQ(trace, (Trace{"inner start"}));
  // Outer time 1.25 ends both sequences in the same frame; the inner one's last callback has to
  // come before the outer one's.
  Step(0.125f);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(trace, (Trace{"inner start", "inner end", "outer end"}));
  EXPECT_FALSE(outer.IsActive());
}

// Each item restores the value it found when it began, 0 for the first and 1 for the second.
// Undoing them in forward order would leave x at 1.
TEST_F(TweenTest, RewindingASequenceRestoresItsItemsLatestFirst) {
  Transform* tr = box->transform();
  Sequence s = Sequence::Create();
  s.Append(TransformTween::MoveLocal(tr, {1, 0, 0}, 0.5f).SetEase(Ease::Linear));
  s.Append(TransformTween::MoveLocal(tr, {2, 0, 0}, 0.5f).SetEase(Ease::Linear));
  Step(0.75f);
  EXPECT_NEAR(tr->localPosition().x, 1.5f, 1e-6f);
  s.Rewind();
  EXPECT_EQ(tr->localPosition().x, 0);  // the second item restores 1, then the first restores 0
  EXPECT_FALSE(s.IsPlaying());
  // Rewind leaves the sequence paused, so without Play the next step would change nothing.
  s.Play();
  Step(0.75f);
  EXPECT_NEAR(tr->localPosition().x, 1.5f, 1e-6f);  // replayed from the same start values
}
