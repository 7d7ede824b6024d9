#include "engine/render/material.h"

namespace Engine {

Material::Material(ShaderKind shader, std::string name) : _name(std::move(name)), _shader(shader) {}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->_name = _name + " (Instance)";
  return copy;
}

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? fallback : it->second;
}

Vector4 Material::GetVector(const std::string& name, const Vector4& fallback) const {
  auto it = _vectors.find(name);
  return it == _vectors.end() ? fallback : it->second;
}

}  // namespace Engine
