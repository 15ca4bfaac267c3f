#pragma once

#include <epoxy/gl.h>

#include <initializer_list>

#include "engine/render/shader.h"

namespace Engine {

class Resources;

/// The ways one shader is compiled. Each but the first defines a macro.
enum class Variant {
  Plain,
  Simple,      ///< SIMPLE, at the lowest quality.
  Unlit,       ///< UNLIT
  ShadowPass,  ///< SHADOW_PASS; only the vertex stage runs.
};

/// A shader, compiled and linked.
class Program {
 public:
  /// One that doesn't compile logs why, once, and is not valid.
  Program(const Shader& shader, Variant variant);
  Program(const Shader& shader, const Shader::Kernel& kernel);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool IsValid() const { return valid_; }
  /// Makes it current. Each uniform and buffer takes its value from the first source that has one, else
  /// the shader's default, else zero or `blank`. `mainTexture`, if given, is "_MainTex".
  void Use(Resources& resources, std::initializer_list<const ShaderProperties*> sources, const Texture& blank,
           const Texture* mainTexture = nullptr) const;

 private:
  struct Input {
    std::string name;
    GLenum type;     ///< GL_SHADER_STORAGE_BLOCK for a buffer.
    GLint location;  ///< A buffer's binding.
    GLint count;
  };

  void Attach(GLenum stage, const std::string& preamble, const std::string& source);
  void Link();
  void ListInputs();

  const Shader& shader_;
  GLuint id_ = glCreateProgram();
  bool valid_ = true;
  std::vector<Input> inputs_;
};

}  // namespace Engine
