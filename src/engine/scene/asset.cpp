/*
 * Describes the one field that assets share, their name.
 */
#include "engine/scene/asset.h"

#include "engine/scene/type.h"

namespace Engine {

void Asset::Describe(Type<Asset>& type) { type.Field("name", &Asset::name); }

}  // namespace Engine
