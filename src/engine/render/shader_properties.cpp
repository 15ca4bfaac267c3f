/*
 * Keeps one entry per name, whatever its kind: setting a name again replaces the value and may
 * change its kind.
 */
#include "engine/render/shader_properties.h"

namespace Engine {

void ShaderProperties::Set(std::string_view name, Entry entry) {
  if (const auto known = entries_.find(name); known != entries_.end()) {
    known->second = std::move(entry);
  } else {
    entries_.emplace(name, std::move(entry));
  }
}

const ShaderProperties::Entry* ShaderProperties::Find(std::string_view name) const {
  const auto known = entries_.find(name);
  return known == entries_.end() ? nullptr : &known->second;
}

Vec4 ShaderProperties::GetVector(std::string_view name) const {
  // get_if gives null both for a null pointer and for another kind, so a name that was never set
  // and one that holds a matrix both read as zero.
  const auto* value = std::get_if<Vec4>(Find(name));
  return value ? *value : Vec4(0);
}

Color ShaderProperties::GetColor(std::string_view name) const {
  const auto* value = std::get_if<Vec4>(Find(name));
  return value ? Color::FromVec4(*value) : Color();
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(std::string_view name) const {
  const auto* value = std::get_if<std::shared_ptr<Texture>>(Find(name));
  return value ? *value : nullptr;
}

}  // namespace Engine
