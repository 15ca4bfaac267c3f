#include "engine/render/shader.h"

#include <sstream>

#include "engine/base/error.h"
#include "engine/base/paths.h"

namespace Engine {

const Shader& Shader::Find(std::string_view name) {
  static std::map<std::string, Shader, std::less<>> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  Shader shader;
  shader.name = name;
  std::set<std::string> included;
  // If this throws, nothing has been kept yet, so the next Find reads the file afresh.
  shader.Read(shader.name + ".glsl", included);
  shader.hasVariants =
      shader.source.find("SIMPLE") != std::string::npos || shader.source.find("UNLIT") != std::string::npos;
  shader.drawsMeshes = included.contains("lib/surface.glsl");
  return known.emplace(name, std::move(shader)).first->second;
}

void Shader::Read(const std::string& file, std::set<std::string>& included) {
  if (file.starts_with('/') || file.find("..") != std::string::npos) {
    throw Error("the shader \"{}\" lies outside content/shaders", file);
  }
  // A file counts once per shader, so two files that include each other still come to an end.
  if (!included.insert(file).second) return;
  std::istringstream lines(ReadFile(ContentFolder() / "shaders" / file));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("#include \"")) {
      const size_t start = line.find('"') + 1;
      Read(line.substr(start, line.find('"', start) - start), included);
    } else if (line.starts_with("#pragma ")) {
      ReadPragma(line);
    } else {
      source += (line.starts_with("uniform ") ? TakeDefault(line) : line) + '\n';
    }
  }
}

void Shader::ReadPragma(const std::string& line) {
  std::string pragma, key, value;
  int number = 0;
  std::istringstream(line) >> pragma >> key >> value >> number;
  static const std::map<std::string, Blend> kBlends{
      {"alpha", Blend::Alpha}, {"premultiplied", Blend::Premultiplied}, {"add", Blend::Add}};
  static const std::map<std::string, Depth> kDepths{
      {"write", Depth::Write}, {"test", Depth::Test}, {"off", Depth::Off}};

  if (key == "blend" && kBlends.contains(value)) {
    blend = kBlends.at(value);
    queue = Queue::Transparent;
    if (depth == Depth::Write) depth = Depth::Test;
  } else if (key == "depth" && kDepths.contains(value)) {
    depth = kDepths.at(value);
  } else if (key == "queue" && value == "water") {
    queue = Queue::Water;
  } else if (key == "far" && !value.empty()) {
    // The fourth word is a name here, which number can't hold, so the line is read again as text.
    std::istringstream(line) >> pragma >> key >> farShader >> nearReach;
  } else if (key == "cull" && value == "off") {
    twoSided = true;
  } else if (key == "kernel" && number > 0) {
    kernels.push_back({value, number});
  } else {
    throw Error("shader \"{}\": can't make sense of \"{}\"", name, line);
  }
}

/// GLSL ES has no initialisers for uniforms, so "uniform vec2 _A = vec2(1.0, 2.0);" loses its own here.
std::string Shader::TakeDefault(const std::string& line) {
  const size_t equals = line.find('=');
  // Without an '=' find gives npos, which is greater than the place of the ';', and the line stays
  // as it is.
  if (equals > line.find(';')) return line;
  std::string keyword, type, uniform, numbers = line.substr(equals + 1);
  std::istringstream(line) >> keyword >> type >> uniform;
  numbers.erase(numbers.find(';'));
  numbers.erase(0, numbers.find('(') + 1);
  std::ranges::replace(numbers, ',', ' ');

  std::istringstream stream(numbers);
  Vec4 value;
  stream >> value.x;
  // One number fills all four parts, as vec3(0.5) does in GLSL; "vec2(1.0, 2.0)" ends as (1, 2, 1,
  // 1).
  value = Vec4(value.x);
  float next;
  for (int i = 1; i < 4 && stream >> next; ++i) value[i] = next;
  defaults.SetVector(uniform, value);
  return line.substr(0, equals) + ';';
}

}  // namespace Engine
