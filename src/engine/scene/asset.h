#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace Engine {

/// Data that many objects share, held by `std::shared_ptr`: a mesh, a material, a palette.
/// One description in content gives one asset, however many fields name it.
class Asset : public Object {
 public:
  static void Describe(Type<Asset>& type);

  /// Runs once content has set the fields. Throwing reports them as bad content.
  virtual void OnLoaded() {}

  std::string name;
};

}  // namespace Engine
