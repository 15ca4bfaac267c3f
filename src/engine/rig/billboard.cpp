/*
 * Copies the main camera's rotation late in each frame; without a main camera the object stays as
 * it is.
 */
#include "engine/rig/billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(Billboard);

void Billboard::OnLateFrame() {
  if (const Camera* camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace Engine
