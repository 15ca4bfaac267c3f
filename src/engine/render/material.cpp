/*
 * Lets content set a shader and its uniform values by field name. Describe maps friendly fields
 * onto uniforms, and SetFromContent chooses the setter for a free "properties" entry from the kind
 * of its value. A ComputeProgram turns a kernel's name into an index with FindKernel, and
 * GroupSize takes that index.
 */
#include "engine/render/material.h"

#include "engine/base/error.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

void SetFromContent(Material& material, const std::string& name, const Value& value) {
  // Listed and named entries both count. Anything but a table gives 0, which matches neither size
  // below.
  const size_t count = value.If<Table>() ? value.AsTable().items.size() + value.AsTable().fields.size() : 0;
  if (value.If<double>()) return material.SetFloat(name, FromValue<float>(value));
  if (value.If<std::shared_ptr<Asset>>()) {
    return material.SetTexture(name, FromValue<std::shared_ptr<Texture>>(value));
  }
  if (value.If<Vec2>() || count == 2) return material.SetVector(name, FromValue<Vec2>(value));
  // The fourth component becomes 1, so 0.2, 0.4, 0.6 is stored as 0.2, 0.4, 0.6, 1 and is opaque
  // when read as a colour.
  if (value.If<Vec3>() || count == 3) return material.SetVector(name, Vec4(FromValue<Vec3>(value), 1));
  material.SetColor(name, FromValue<Color>(value));
}

}  // namespace

ENGINE_TYPE(Material);
ENGINE_TYPE(ComputeProgram);

void Material::Describe(Type<Material>& type) {
  // The accessors keep the bare `uniform` pointer after this call, so pass string literals.
  const auto number = [&](std::string_view field, const char* uniform) {
    type.Field(
        field, [uniform](Material& self) { return self.GetFloat(uniform); },
        [uniform](Material& self, float value) { self.SetFloat(uniform, value); });
  };
  type.Field(
          "shader", [](Material& self) { return self.GetShader().name; }, &Material::SetShader)
      .Field("color", &Material::MainColor, &Material::SetMainColor)
      .Field(
          "shade", [](Material& self) { return self.GetColor("_ColorShadow"); },
          [](Material& self, Color color) { self.SetColor("_ColorShadow", color); })
      .Field(
          "texture", [](Material& self) { return self.GetTexture("_MainTex"); },
          [](Material& self, const std::shared_ptr<Texture>& texture) {
            self.SetTexture("_MainTex", texture);
          })
      .Field(
          "properties", [](Material&) { return Table(); },
          [](Material& self, const std::map<std::string, Value>& values) {
            for (const auto& [uniform, value] : values) SetFromContent(self, uniform, value);
          })
      .Operation("GetColor", [](Material& self, std::string_view uniform) { return self.GetColor(uniform); });
  number("gloss", "_Gloss");
  number("rim", "_Rim");
  number("glow", "_Glow");
  number("sway", "_Sway");
  number("fade", "_NearFade");
}

void Material::SetShader(std::string_view shader) { shader_ = &Shader::Find(shader); }

void Material::SetMainColor(Color color) {
  // This overwrites the shade too, so a shade of its own has to be set after the main colour.
  for (const char* uniform : {"_ToonLitColor", "_ColorLight", "_ColorShadow"}) SetColor(uniform, color);
}

void ComputeProgram::Describe(Type<ComputeProgram>& type) {
  type.Field(
      "shader", [](ComputeProgram& self) { return self.GetShader().name; }, &ComputeProgram::SetShader);
}

// Unlike a Material, which starts with "toon", a ComputeProgram has no shader until SetShader is
// called.
const Shader& ComputeProgram::GetShader() const {
  if (!shader_) throw Error("the compute program has no shader");
  return *shader_;
}

void ComputeProgram::SetShader(std::string_view shader) { shader_ = &Shader::Find(shader); }

int ComputeProgram::FindKernel(std::string_view kernel) const {
  const auto& kernels = GetShader().kernels;
  const auto found = std::ranges::find(kernels, kernel, &Shader::Kernel::name);
  // GetShader has already thrown if there is no shader, so `shader_` can be followed here.
  if (found == kernels.end()) throw Error("shader \"{}\" has no kernel \"{}\"", shader_->name, kernel);
  return static_cast<int>(found - kernels.begin());
}

// `at` throws for an index out of range, a negative one included, since it converts to a huge
// unsigned number.
int ComputeProgram::GroupSize(int kernel) const { return GetShader().kernels.at(kernel).groupSize; }

}  // namespace Engine
