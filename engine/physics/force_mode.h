#pragma once
// How Rigidbody::AddForce and AddTorque read their vector.

namespace Engine {

enum class ForceMode {
  Force,           ///< a push in newtons over the next step; heavier bodies gain less speed
  Impulse,         ///< an instant kick in newton-seconds; heavier bodies gain less speed
  Acceleration,    ///< an acceleration over the next step, whatever the mass
  VelocityChange,  ///< an instant change of velocity, whatever the mass
};

}  // namespace Engine
