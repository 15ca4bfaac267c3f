/*
 * Flies its object along the axes of `lookTarget` and copies that transform's rotation. The wheel
 * changes the speed, which later frames use and which lasts until the component starts again.
 * Movement uses scaled time, so it slows and stops with the game's clock.
 */
#include "game/camera/free_look_camera.h"

#include "engine/scene/type.h"
#include "game/core/game_controller.h"

namespace Scripts::Camera {

using Singletons::GameController;

ENGINE_TYPE(FreeLookCamera);

void FreeLookCamera::Describe(Type<FreeLookCamera>& type) {
  type.Field("startSpeed", &FreeLookCamera::startSpeed)
      .Field("verticalSpeedPercentage", &FreeLookCamera::verticalSpeedPercentage)
      .Field("speedIncrementPercentage", &FreeLookCamera::speedIncrementPercentage)
      .Field("lookTarget", &FreeLookCamera::lookTarget)
      .Field("moveInputAction", &FreeLookCamera::moveInputAction)
      .Field("upInputAction", &FreeLookCamera::upInputAction)
      .Field("downInputAction", &FreeLookCamera::downInputAction)
      .Field("speedInputAction", &FreeLookCamera::speedInputAction)
      .Property("speed", &FreeLookCamera::speed_);
}

void FreeLookCamera::OnLateFrame() {
  if (GameController::Instance()->State() != GameController::GameState::FreeLook) return;
  const Vec2 move = moveInputAction.ReadVector();
  // Up and down held equally cancel out.
  const float rise = verticalSpeedPercentage * (upInputAction.ReadFloat() - downInputAction.ReadFloat());
  const Vec3 step = lookTarget->DirectionToWorld({move.x, rise, move.y}) * speed_ * Time::Delta();
  GetTransform().SetPositionAndRotation(GetTransform().Position() + step, lookTarget->Rotation());
}

void FreeLookCamera::OnSpeed(const InputContext& context) {
  if (!GameController::Instance()->InputIsKeyboardMouse()) return;
  // Changes by a share of the present speed: with 0.1, a step up takes 10 to 11, and a step down
  // then gives 9.9. A share below 1 can't stop or reverse the flight.
  speed_ *= 1 + (context.ReadVector().y >= 0 ? speedIncrementPercentage : -speedIncrementPercentage);
}

}  // namespace Scripts::Camera
