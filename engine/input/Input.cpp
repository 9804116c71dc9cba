/*
 * Collects injected pointer samples, text and keys in queues and turns them into one consistent
 * picture per frame. The Inject calls only append; BeginFrame, run by the runtime's input hook,
 * swaps the queues out, applies the samples in order and sets the press and release flags. The
 * static getters then read that result, which stays the same until the next BeginFrame. Both sides
 * go through State(), so they share one InputState per runtime.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

const char* KindName(PointerSampleKind kind) {
  switch (kind) {
    case PointerSampleKind::Down: return "press";
    case PointerSampleKind::Move: return "move";
    case PointerSampleKind::Up: return "release";
  }
  return "?";
}

// The runtime's input state. Made on first use; from then on its hook applies the queued samples
// at the start of every frame.
class InputState {
 public:
  InputState() {
    // The hook captures this, so the object must stay at its address for as long as the hook can
    // run.
    Runtime::Get().AddHook(FramePhase::Input, [this] { BeginFrame(); });
  }

  void Queue(PointerSample sample) {
    // Ids below the mouse's are stopped here, so Apply can treat every id other than kMousePointer
    // as a finger.
    if (sample.pointerId < kMousePointer) {
      Log::Warning("Input: pointer id {} is not a pointer (the mouse is -1, fingers are >= 0); {} dropped",
                   sample.pointerId, KindName(sample.kind));
      return;
    }
    queued_.push_back(sample);
  }
  void QueueText(std::string_view text) { queuedText_ += text; }
  void QueueKey(TextKey key) { queuedKeys_.push_back(key); }

  void BeginFrame() {
    // The flags and lifted_ describe a single frame and start empty; touches_ and mouseDown_ carry
    // over, since a held pointer sends no new press.
    pressed_ = released_ = false;
    lifted_.clear();
    frame_.clear();
    // Swapping after the clear hands over the samples and leaves an empty queue, so input injected
    // later in this frame waits for the next one.
    frame_.swap(queued_);
    text_.clear();
    text_.swap(queuedText_);
    keys_.clear();
    keys_.swap(queuedKeys_);
    // Samples that turn out inconsistent are dropped from what the frame sees.
    std::vector<PointerSample> applied;
    applied.reserve(frame_.size());
    // Each sample is taken by value because Apply may rewrite its kind; the rewritten copy is what
    // frame() reports.
    for (PointerSample s : frame_) {
      if (Apply(s)) applied.push_back(s);
    }
    frame_.swap(applied);
    // A frame that saw input gets one after it (so this frame's presses and releases end); a
    // held pointer keeps frames coming.
    if (held() || !frame_.empty() || !text_.empty() || !keys_.empty()) Runtime::Get().KeepAwake("input");
  }

  bool held() const { return mouseDown_ || !touches_.empty(); }
  bool pressed() const { return pressed_; }
  bool released() const { return released_; }
  // Prefers the live first finger over the stored position. If fingers 0 and 1 are down and 0
  // lifts, this moves on to finger 1, though primaryPosition_ holds the place where 0 lifted.
  Vector2 position() const { return touches_.empty() ? primaryPosition_ : touches_.front().position; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::vector<PointerSample>& frame() const { return frame_; }
  const std::string& text() const { return text_; }
  const std::vector<TextKey>& keys() const { return keys_; }

  bool IsDown(int id) const { return id == kMousePointer ? mouseDown_ : Find(touches_, id) != touches_.end(); }

  bool TryPosition(int id, Vector2& out) const {
    if (id == kMousePointer) {
      // Until a first mouse sample is applied, mousePosition_ is just its default, so it is not
      // handed out.
      if (!mouseKnown_) return false;
      out = mousePosition_;
      return true;
    }
    // Fingers still down are searched first, so one that lifted and touched again within the frame
    // reports its new touch.
    for (const auto* list : {&touches_, &lifted_}) {
      if (auto t = Find(*list, id); t != list->end()) {
        out = t->position;
        return true;
      }
    }
    return false;
  }

 private:
  static std::vector<Touch>::const_iterator Find(const std::vector<Touch>& list, int id) {
    return std::find_if(list.begin(), list.end(), [&](const Touch& t) { return t.fingerId == id; });
  }

  // Applies one sample; false when it was inconsistent and dropped (a press of a pointer that is
  // down is applied as a move and reported as one).
  bool Apply(PointerSample& s) {
    if (s.pointerId == kMousePointer) return ApplyMouse(s);
    return ApplyFinger(s);
  }

  bool ApplyMouse(PointerSample& s) {
    if (s.kind == PointerSampleKind::Down && mouseDown_) {
      Log::Warning("Input: mouse pressed while already down; taken as a move");
      // Changing the kind rather than dropping the sample keeps its position while pressed_ stays
      // unset for a press that did not begin now.
      s.kind = PointerSampleKind::Move;
    } else if (s.kind == PointerSampleKind::Up && !mouseDown_) {
      Log::Warning("Input: mouse released while not down; dropped");
      return false;
    }
    mouseKnown_ = true;
    mousePosition_ = s.position;
    // While a finger touches, the mouse updates only its own position, and the primary pointer
    // keeps following the first finger.
    if (touches_.empty()) primaryPosition_ = s.position;
    if (s.kind == PointerSampleKind::Down) {
      mouseDown_ = true;
      pressed_ = true;
    } else if (s.kind == PointerSampleKind::Up) {
      mouseDown_ = false;
      released_ = true;
    }
    return true;
  }

  bool ApplyFinger(PointerSample& s) {
    // Searches here rather than through Find, because the move and release cases need an iterator
    // that can modify and erase.
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == s.pointerId; });
    if (s.kind == PointerSampleKind::Down && it != touches_.end()) {
      Log::Warning("Input: finger {} touched while already down; taken as a move", s.pointerId);
      s.kind = PointerSampleKind::Move;
    } else if (s.kind != PointerSampleKind::Down && it == touches_.end()) {
      // Past this check, it points at a live touch in the Move and Up cases below, so they can use
      // it without testing again.
      Log::Warning("Input: {} of finger {}, which is not down; dropped", KindName(s.kind), s.pointerId);
      return false;
    }
    switch (s.kind) {
      case PointerSampleKind::Down:
        // Only a finger landing on an empty list counts as the primary press; a second finger
        // joins the list without setting pressed_.
        if (touches_.empty()) {
          pressed_ = true;
          primaryPosition_ = s.position;
        }
        touches_.push_back({s.pointerId, s.position});
        break;
      case PointerSampleKind::Move:
        it->position = s.position;
        if (it == touches_.begin()) primaryPosition_ = s.position;
        break;
      case PointerSampleKind::Up:
        // This must precede the erase, which invalidates the iterator. The last finger to lift is
        // always first in the list, so its release point is kept as the primary position.
        if (it == touches_.begin()) primaryPosition_ = s.position;
        lifted_.push_back({s.pointerId, s.position});
        touches_.erase(it);
        // With two fingers down, lifting one leaves the list non-empty and sets nothing; lifting
        // the other sets released_.
        if (touches_.empty()) released_ = true;
        break;
    }
    return true;
  }

  std::vector<PointerSample> queued_, frame_;
  std::string queuedText_, text_;
  std::vector<TextKey> queuedKeys_, keys_;
  std::vector<Touch> touches_, lifted_;
  bool mouseDown_ = false, mouseKnown_ = false;
  Vector2 mousePosition_, primaryPosition_;
  bool pressed_ = false, released_ = false;
};

InputState& State() { return Runtime::Get().Service<InputState>(); }

}  // namespace

bool Input::pointerHeld() { return State().held(); }
bool Input::pointerPressedThisFrame() { return State().pressed(); }
bool Input::pointerReleasedThisFrame() { return State().released(); }
Vector2 Input::pointerPosition() { return State().position(); }

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches();
  // The signed comparison rejects negative indexes before the cast to size_t below could turn them
  // into huge ones.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error("Input::GetTouch({}): there are {} touches", index, touches.size());
    return {-1, State().position()};
  }
  return touches[static_cast<size_t>(index)];
}

bool Input::IsPointerDown(int pointerId) { return State().IsDown(pointerId); }
bool Input::TryGetPointerPosition(int pointerId, Vector2& out) { return State().TryPosition(pointerId, out); }
// This and the next two getters return references to the live buffers, whose contents are replaced
// at the next BeginFrame; copy what must last longer.
const std::vector<PointerSample>& Input::frameSamples() { return State().frame(); }
const std::string& Input::frameText() { return State().text(); }
const std::vector<TextKey>& Input::frameKeys() { return State().keys(); }

void Input::InjectPointerDown(Vector2 position, int pointerId) {
  State().Queue({PointerSampleKind::Down, pointerId, position});
}
void Input::InjectPointerMove(Vector2 position, int pointerId) {
  State().Queue({PointerSampleKind::Move, pointerId, position});
}
void Input::InjectPointerUp(Vector2 position, int pointerId) {
  State().Queue({PointerSampleKind::Up, pointerId, position});
}
void Input::InjectText(std::string_view utf8) { State().QueueText(utf8); }
void Input::InjectKey(TextKey key) { State().QueueKey(key); }

}  // namespace engine
