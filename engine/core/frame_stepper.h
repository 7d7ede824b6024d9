#pragma once
// The window runner's clock: each pass of its loop steps the runtime by the real time since
// the last step, except while the application is paused (the window lost focus or was
// minimised). Then nothing runs at all, neither the game's clock nor its timers, real-time
// ones included, and the time spent away is skipped, so play resumes where it stopped.
namespace Engine {

class Runtime;

class FrameStepper {
 public:
  /// Starts counting from `now` (real seconds, any origin).
  explicit FrameStepper(double now) : _last(now) {}
  /// One pass at `now`: steps `runtime` unless `paused`. True when it stepped.
  bool Advance(Runtime& runtime, double now, bool paused);

 private:
  double _last;
};

}  // namespace Engine
