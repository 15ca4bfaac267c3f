/*
 * Writes its object's world position to the global shader vector _PositionMoving every frame, so
 * the last writer in a frame wins.
 */
#include "game/world/shader_interactor.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Scripts {

ENGINE_TYPE(ShaderInteractor);

void ShaderInteractor::OnFrame() {
  World::Current().Get<Renderer>().Globals().SetVector("_PositionMoving", GetTransform().Position());
}

}  // namespace Scripts
