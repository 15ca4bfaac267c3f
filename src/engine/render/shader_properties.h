#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

class GpuBuffer;
class Texture;

/// Values for a shader's uniforms and buffers, by name. What a shader doesn't declare is ignored.
class ShaderProperties {
 public:
  /// Numbers, vectors and colours are all kept as a Vec4.
  using Entry =
      std::variant<Vec4, Mat4, std::vector<Vec4>, std::shared_ptr<Texture>, std::shared_ptr<GpuBuffer>>;

  void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetVector(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
  void SetVector(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
  void SetColor(std::string_view name, Color value) { Set(name, value.ToVec4()); }
  void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
  void SetVectorArray(std::string_view name, std::vector<Vec4> values) { Set(name, std::move(values)); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
  void SetBuffer(std::string_view name, std::shared_ptr<GpuBuffer> value) { Set(name, std::move(value)); }

  /// Null when it was never set.
  const Entry* Find(std::string_view name) const;
  /// Zero when it was never set.
  Vec4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  /// White when it was never set.
  Color GetColor(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

 private:
  void Set(std::string_view name, Entry entry);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Engine
