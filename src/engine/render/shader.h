#pragma once

#include <set>
#include <string>

#include "engine/render/shader_properties.h"

namespace Engine {

/// The source of `content/shaders/<name>.glsl` and how it asks to be drawn; see docs/rendering.md.
class Shader {
 public:
  enum class Blend { None, Alpha, Premultiplied, Add };
  enum class Depth { Write, Test, Off };
  /// The order of drawing. The sky comes between water and transparent things.
  enum class Queue { Opaque, Water, Transparent };

  struct Kernel {
    std::string name;
    int groupSize;  ///< Threads along x.
  };

  /// Read once and kept. Throws when there is no such file.
  static const Shader& Find(std::string_view name);

  std::string name;
  std::string source;         ///< With its includes resolved.
  ShaderProperties defaults;  ///< From the initialisers of its uniforms.
  Blend blend = Blend::None;
  Depth depth = Depth::Write;
  Queue queue = Queue::Opaque;
  bool twoSided = false;
  bool hasVariants = false;  ///< It asks for SIMPLE or UNLIT.
  bool drawsMeshes = false;  ///< Its vertex stage is the one that all meshes share.
  /// A shader that may leave pixels out near the camera names one that draws the same further off, where it
  /// leaves none out: a program that may leave pixels out can't skip those that something nearer hides.
  std::string farShader;
  std::string nearReach;  ///< The property that says how far from the near plane pixels may be left out.
  std::vector<Kernel> kernels;

 private:
  void Read(const std::string& file, std::set<std::string>& included);
  void ReadPragma(const std::string& line);
  std::string TakeDefault(const std::string& line);
};

}  // namespace Engine
