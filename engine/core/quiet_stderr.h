#pragma once
// Keeps the system libraries' chatter off the terminal for a scope. SDL's video and audio
// start-up loads drivers (Wayland, PulseAudio, ALSA) that print their own complaints
// ("XDG_RUNTIME_DIR is invalid or not set") before the game can say in its own words what
// was wrong; SDL_GetError() still carries the reason.
namespace Engine {

class QuietStderr {
 public:
  /// Points the standard error stream at /dev/null until destroyed.
  QuietStderr();
  /// Puts the standard error stream back.
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int _saved = -1;
};

}  // namespace Engine
