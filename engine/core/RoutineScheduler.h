#pragma once
// engine::RoutineScheduler — runs the started routines, once per frame, in start order.
// Owned by the runtime; components reach it through Behaviour::StartCoroutine.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Life;

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  // Starts `routine` owned by `owner` (may be null: runs until it ends or is stopped).
  // Runs it at once up to its first wait.
  RoutineHandle Start(Routine routine, Component* owner, std::string name = {});
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component* owner);
  void StopAll();

  // The routine phase of a frame: resumes every routine whose wait is over, in start order.
  // Routines started during the phase wait for a later frame.
  void Tick();

  // The earliest unscaled time a waiting routine may resume: the current time when one needs
  // the next frame (it waits for a frame, a predicate, an operation or another routine), a
  // deadline for timed waits (game time converted by the time scale; none while it is 0),
  // infinity when none waits.
  double NextWake() const;

  size_t count() const;
  // One line per suspended routine: its name, its owner and what it waits for.
  std::string Dump() const;

 private:
  struct Entry {
    Routine::Handle handle;
    const Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    std::shared_ptr<RoutineHandle::State> state;
    bool running = false;  // inside a resume; stopping is deferred until it returns
    bool stopRequested = false;
  };
  void Resume(Entry& entry);
  void Finish(Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
  unsigned long long started_ = 0;
};

}  // namespace engine
