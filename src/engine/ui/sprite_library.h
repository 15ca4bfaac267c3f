#pragma once

#include <map>

#include "engine/scene/service.h"
#include "engine/ui/sprite.h"

namespace Engine {

/// The project's own drawings, and those made on demand for icons, keys and buttons.
class SpriteLibrary : public Service {
 public:
  static void Describe(Type<SpriteLibrary>& type);

  /// Null for an unknown name.
  std::shared_ptr<const Drawing> Find(const std::string& name);

  std::map<std::string, std::shared_ptr<Drawing>> drawings;
};

}  // namespace Engine
