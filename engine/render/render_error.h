#pragma once
// Failures of the graphics platform (no display, no OpenGL 3.3, a shader that does not
// compile); the message says what was missing.
#include <stdexcept>

namespace Engine {

class RenderError : public std::runtime_error {
 public:
  enum class Kind { NoDisplay, NoOpenGL, Other };
  RenderError(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}
  Kind GetKind() const { return _kind; }

 private:
  Kind _kind;
};

}  // namespace Engine
