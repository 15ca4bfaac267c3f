#pragma once

#include "engine/render/shader_properties.h"
#include "engine/scene/asset.h"

namespace Engine {

class Shader;

/// A shader with values for it. Renderers that share a material and a mesh are drawn in one call.
class Material : public Asset, public ShaderProperties {
 public:
  static void Describe(Type<Material>& type);

  /// Throws for an unknown shader.
  explicit Material(std::string_view shader = "toon") { SetShader(shader); }
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const Shader& GetShader() const { return *shader_; }
  /// A file of `content/shaders` without its ending. The values stay.
  void SetShader(std::string_view shader);

  Color MainColor() const { return GetColor("_ToonLitColor"); }
  /// Sets "_ToonLitColor", "_ColorLight" and "_ColorShadow" alike; the light tints the shade.
  void SetMainColor(Color color);

 private:
  const Shader* shader_ = nullptr;
};

/// A compute shader with values for it. `Renderer::Dispatch` runs it.
class ComputeProgram : public Asset, public ShaderProperties {
 public:
  static void Describe(Type<ComputeProgram>& type);

  std::shared_ptr<ComputeProgram> Copy() const { return std::make_shared<ComputeProgram>(*this); }

  const Shader& GetShader() const;
  void SetShader(std::string_view shader);
  /// Throws when it has no kernel of this name.
  int FindKernel(std::string_view kernel) const;
  /// Threads along x in each group.
  int GroupSize(int kernel) const;

 private:
  const Shader* shader_ = nullptr;
};

}  // namespace Engine
