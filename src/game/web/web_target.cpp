/*
 * Registers the four web sounds under fixed names, through which they can be reached; it has no
 * behaviour of its own.
 */
#include "game/web/web_target.h"

#include "engine/audio/sound_emitter.h"
#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(WebTarget);

void WebTarget::Describe(Type<WebTarget>& type) {
  type.Field("buildThreadSound", &WebTarget::buildThreadSound)
      .Field("attachAnchorSound", &WebTarget::attachAnchorSound)
      .Field("deleteThreadSound", &WebTarget::deleteThreadSound)
      .Field("cantBuildSound", &WebTarget::cantBuildSound);
}

}  // namespace Scripts
