#include "engine/render/light.h"

#include "engine/core/node.h"
#include "engine/render/render_world.h"

namespace Engine {

void Light::SetAmbient(const Color& sky, const Color& ground) {
  _ambientSky = sky;
  _ambientGround = ground;
}

Vector3 Light::Direction() const { return GetNode().Forward(); }

Light* Light::Main() { return Runtime::HasCurrent() ? RenderWorld::Current().MainLight() : nullptr; }

void Light::OnEnable() { RenderWorld::Current().Add(this); }
void Light::OnDisable() { RenderWorld::Current().Remove(this); }

}  // namespace Engine
