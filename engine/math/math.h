#pragma once
// The engine's vector types and the conventions every Part relies on:
// up +y, forward +z, right +x; Euler angles in degrees applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Vec3 {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
}  // namespace Vec3

inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = 1e-5f;

/// The identity rotation.
inline Quaternion IdentityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

/// Nearest integer with exact halves going to the even neighbour (2.5 -> 2, 3.5 -> 4), held at
/// the limits of int (NaN gives 0).
int RoundToInt(float value);
/// Clamps to [0, 1].
float Clamp01(float value);
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
/// Unclamped linear interpolation.
float LerpUnclamped(float a, float b, float t);
/// Linear interpolation with t clamped to [0, 1].
float Lerp(float a, float b, float t);
/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
/// True when the two differ by less than a tiny relative tolerance.
bool Approximately(float a, float b);
/// Wraps `t` into [0, length).
float Repeat(float t, float length);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
/// Interpolates direction and length: the direction turns on the great circle.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
/// Turns `current` toward `target` by at most maxRadians and changes its length by at most maxMagnitude.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxMagnitude);
/// Unsigned angle between two vectors in degrees, [0, 180].
float Angle(const Vector3& from, const Vector3& to);
/// Signed angle from `from` to `to` in degrees; positive when the turn is right-handed about `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Normalized(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

/// Rotation from Euler angles in degrees: z first, then x, then y (q = qY * qX * qZ).
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose +z axis looks along `forward` with `up` as the up hint.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
/// Spherical interpolation on the shortest way.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// Angle in degrees between two rotations, [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

}  // namespace Engine
