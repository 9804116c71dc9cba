#pragma once
// engine::Time — the frame clock, advanced once per frame by the runtime.
//
// `deltaTime` and `time` are game time: the unscaled frame delta times `timeScale`.
// `unscaledDeltaTime` and `unscaledTime` ignore the time scale. All values are read-only to
// game code; tests advance them by stepping frames on the runtime.
namespace engine {

struct TimeState {
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
  double time = 0, unscaledTime = 0;
  long long frameCount = 0;
};

class Time {
 public:
  static float deltaTime() { return s_.deltaTime; }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float time() { return static_cast<float>(s_.time); }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double timeAsDouble() { return s_.time; }
  static double unscaledTimeAsDouble() { return s_.unscaledTime; }
  static float timeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  // Frames begun since start; 0 before the first frame.
  static long long frameCount() { return s_.frameCount; }

 private:
  friend class Runtime;
  static inline TimeState s_;
};

}  // namespace engine
