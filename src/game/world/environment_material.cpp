/*
 * Makes the surface's material available by name under "mat"; the value is plain data.
 */
#include "game/world/environment_material.h"

#include "engine/scene/type.h"

namespace Scripts::Environment {

ENGINE_TYPE(EnvironmentMaterial);

void EnvironmentMaterial::Describe(Type<EnvironmentMaterial>& type) {
  type.Field("mat", &EnvironmentMaterial::mat);
}

}  // namespace Scripts::Environment
