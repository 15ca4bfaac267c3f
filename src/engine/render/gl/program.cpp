/*
 * Builds GL programs from a shader's single source text and feeds them their inputs. Both
 * constructors add stages through Attach and finish with Link, which on success has ListInputs
 * record the active uniforms and storage blocks. Use then walks that list, looks up each name and
 * binds a buffer, a texture or numbers. A failed compile or link clears valid_, and the steps
 * after it are skipped.
 */
#include "engine/render/gl/program.h"

#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/gl/resources.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// GLSL wants #version ahead of everything else, so Attach puts this before the macros and the
// source.
constexpr char kHeader[] =
    "#version 310 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
// Indexed by the value of Variant, so both must keep the same order.
constexpr const char* kVariantMacros[] = {"", "#define SIMPLE\n", "#define UNLIT\n", "#define SHADOW_PASS\n"};

// `entry` may be null; std::get_if then yields null too, and a scalar or vector uniform is set to
// zero. An empty array ends the same way.
void SetNumbers(GLenum type, GLint location, GLint count, const ShaderProperties::Entry* entry) {
  if (const auto* array = std::get_if<std::vector<Vec4>>(entry); array && !array->empty()) {
    // The smaller count keeps the read inside the array: 3 values for a uniform of 8 fill the
    // first 3 and leave the rest as they were.
    return glUniform4fv(location, std::min(count, static_cast<GLint>(array->size())), &array->front().x);
  }
  if (const auto* matrix = std::get_if<Mat4>(entry)) {
    return glUniformMatrix4fv(location, 1, GL_FALSE, &(*matrix)[0].x);
  }
  const auto* given = std::get_if<Vec4>(entry);
  const Vec4 value = given ? *given : Vec4(0);
  if (type == GL_FLOAT) glUniform1f(location, value.x);
  if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value.x);
  if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value.x);
  if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value.x);
  if (type == GL_INT || type == GL_BOOL) glUniform1i(location, static_cast<GLint>(value.x));
}

}  // namespace

Program::Program(const Shader& shader, Variant variant) : shader_(shader) {
  const std::string macro = kVariantMacros[static_cast<int>(variant)];
  // One source serves both stages: what it declares as VARYING is an output here and an input in
  // the fragment stage.
  Attach(GL_VERTEX_SHADER, macro + "#define VERTEX\n#define VARYING out\n", shader.source);
  if (variant == Variant::ShadowPass) {
    Attach(GL_FRAGMENT_SHADER, "", "void main() {}");
  } else {
    Attach(GL_FRAGMENT_SHADER, macro + "#define FRAGMENT\n#define VARYING in\nout vec4 fragColor;\n",
           shader.source);
  }
  Link();
}

Program::Program(const Shader& shader, const Shader::Kernel& kernel) : shader_(shader) {
  // A kernel "Blur" with groups of 64 gets "layout(local_size_x = 64) in;" before the source and
  // "void main() { Blur(); }" after it, where the function is already declared.
  Attach(GL_COMPUTE_SHADER, fmt::format("layout(local_size_x = {}) in;\n", kernel.groupSize),
         fmt::format("{}void main() {{ {}(); }}\n", shader.source, kernel.name));
  Link();
}

Program::~Program() { glDeleteProgram(id_); }

void Program::Attach(GLenum stage, const std::string& preamble, const std::string& source) {
  const GLuint compiled = glCreateShader(stage);
  const char* pieces[] = {kHeader, preamble.c_str(), source.c_str()};
  glShaderSource(compiled, 3, pieces, nullptr);
  glCompileShader(compiled);
  GLint succeeded;
  glGetShaderiv(compiled, GL_COMPILE_STATUS, &succeeded);
  // The exchange clears valid_ and yields its old value, so when both stages fail only the first
  // is logged.
  if (!succeeded && std::exchange(valid_, false)) {
    char reason[2048];
    glGetShaderInfoLog(compiled, sizeof reason, nullptr, reason);
    LogError("shader \"{}\" doesn't compile: {}", shader_.name, reason);
  }
  glAttachShader(id_, compiled);
  // This only marks the shader for deletion; it lives until Link detaches it or the program is
  // deleted.
  glDeleteShader(compiled);
}

void Program::Link() {
  if (!valid_) return;
  glLinkProgram(id_);
  // The driver keeps the compiled stages for as long as they are attached.
  GLuint stages[2];
  GLsizei count = 0;
  glGetAttachedShaders(id_, 2, &count, stages);
  for (GLsizei i = 0; i < count; ++i) glDetachShader(id_, stages[i]);
  GLint succeeded;
  glGetProgramiv(id_, GL_LINK_STATUS, &succeeded);
  valid_ = succeeded;
  if (valid_) return ListInputs();
  char reason[2048];
  glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
  LogError("shader \"{}\" doesn't link: {}", shader_.name, reason);
}

void Program::ListInputs() {
  for (const GLenum kind : {GL_UNIFORM, GL_SHADER_STORAGE_BLOCK}) {
    GLint count;
    glGetProgramInterfaceiv(id_, kind, GL_ACTIVE_RESOURCES, &count);
    for (GLint index = 0; index < count; ++index) {
      const auto ask = [&](GLenum property) {
        GLint answer = 0;
        glGetProgramResourceiv(id_, kind, index, 1, &property, 1, nullptr, &answer);
        return answer;
      };
      char text[128];
      glGetProgramResourceName(id_, kind, index, sizeof text, nullptr, text);
      // GL reports an array as "name[0]"; the part before the bracket is what Use looks up.
      const std::string name(text, std::strcspn(text, "["));
      if (kind == GL_UNIFORM) {
        inputs_.push_back({name, static_cast<GLenum>(ask(GL_TYPE)), ask(GL_LOCATION), ask(GL_ARRAY_SIZE)});
      } else {
        inputs_.push_back({name, kind, ask(GL_BUFFER_BINDING), 1});
      }
    }
  }
}

void Program::Use(Resources& resources, std::initializer_list<const ShaderProperties*> sources,
                  const Texture& blank, const Texture* mainTexture) const {
  glUseProgram(id_);
  GLint unit = 0;
  for (const Input& input : inputs_) {
    const ShaderProperties::Entry* entry = nullptr;
    for (const ShaderProperties* source : sources) entry = entry ? entry : source->Find(input.name);
    if (!entry) entry = shader_.defaults.Find(input.name);

    if (input.type == GL_SHADER_STORAGE_BLOCK) {
      const auto* buffer = std::get_if<std::shared_ptr<GpuBuffer>>(entry);
      // Of also sends the buffer's waiting writes. Binding 0 clears away a buffer that an earlier
      // program left here.
      glBindBufferBase(GL_SHADER_STORAGE_BUFFER, input.location,
                       buffer && *buffer ? resources.Of(**buffer) : 0);
    } else if (input.type == GL_SAMPLER_2D || input.type == GL_SAMPLER_2D_SHADOW) {
      const auto* given = std::get_if<std::shared_ptr<Texture>>(entry);
      const Texture* texture = given && *given ? given->get() : &blank;
      // The unit has to be active before Of, which binds the texture to whichever unit is active.
      glActiveTexture(GL_TEXTURE0 + unit);
      resources.Of(mainTexture && input.name == "_MainTex" ? *mainTexture : *texture);
      glUniform1i(input.location, unit++);
    } else {
      SetNumbers(input.type, input.location, input.count, entry);
    }
  }
}

}  // namespace Engine
