#pragma once
// engine::tweening::SequenceTimeline — the body of a Sequence: nested animations placed at start
// times on one timeline, driven by an inner playhead.
//
// Moving the inner playhead walks through every start and end of its items that lies on the way,
// in time order, and at each stop drives the items that overlap the stretch just covered (in
// start order going forward, reverse start order going back). So two short items inside one
// long frame both finish, in order, their callbacks fire in time order, and the time left over
// goes on to what follows. Items are laid out before the sequence begins and never change after.
#include <vector>

#include "engine/tween/Animation.h"

namespace engine::tweening {

class SequenceTimeline final : public Animation {
 public:
  SequenceTimeline() : Animation("Sequence") {}

  // Places `child` at `start`; `op` names the caller in log lines. False (logged) when the
  // sequence or the child cannot take part.
  bool Place(Animation* child, double start, const char* op);
  // Where Append puts the next item, and where the last placed item starts (for Join).
  double end() const { return duration; }
  double lastStart() const { return lastStart_; }
  // Extends the timeline by an empty stretch.
  bool AddInterval(float seconds);

  void ForEachChild(const std::function<void(Animation&)>& f) const override;

 protected:
  void Begin() override;
  void Play(long long loopIndex, double pos, bool silent) override;

 private:
  struct Item {
    double start;
    double end;
    Animation* animation;
  };
  bool Editable(const char* op) const;
  void MoveInner(double to, bool silent);

  std::vector<Item> items_;
  std::vector<double> stops_;  // every item start and end, sorted, unique
  double inner_ = 0;
  long long innerLoop_ = 0;
  double lastStart_ = 0;
};

}  // namespace engine::tweening
