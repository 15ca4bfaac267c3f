#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace Engine {

class LuaState;
class NodeReader;

/// The scenes that can be started by name, one for each file of the content's scenes folder, in order.
std::vector<std::string> SceneNames();

/// Loads scenes and assets from the Lua files of the content folder; `content/language.lua` defines
/// their vocabulary. Bad content is thrown as an `Error` that names the file, the line and the object.
class Content : public Service, public SceneSource {
 public:
  Content();
  ~Content() override;

  /// Reads `project.lua`: names the layers, then makes and configures the services that it lists.
  void LoadProject();
  const std::string& FirstScene() const { return firstScene_; }

  /// A scene is `content/scenes/<name>.lua`, or any file whose path, ending in ".lua", is given.
  bool HasScene(const std::string& name) const override;
  std::vector<Ref<SceneObject>> BuildScene(const std::string& name) override;

  /// What a piece of content returns, such as `return import "input/actions"`, with its assets made.
  Value Evaluate(std::string_view code);
  /// Adds the objects that a piece of content returns to the running scene, and returns the first.
  SceneObject& Spawn(std::string_view code);

 private:
  void DefineLanguage();

  std::shared_ptr<LuaState> state_;
  std::unique_ptr<NodeReader> reader_;
  std::string firstScene_;
};

}  // namespace Engine
