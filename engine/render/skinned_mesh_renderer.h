#pragma once
// The renderer of a character's body. Characters are rigid pieces moved by animation, not
// skinned; this type marks the body so code can find it and tint it.
#include "engine/render/mesh_renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public MeshRenderer {};

}  // namespace Engine
