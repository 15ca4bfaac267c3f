/*
 * Advances the cart's share of the track, then places and turns its object to match.
 */
#include "engine/rig/dolly_cart.h"

#include "engine/animation/spline.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(DollyCart);

void DollyCart::Describe(Type<DollyCart>& type) {
  type.Field("track", &DollyCart::track)
      .Field("position", &DollyCart::position)
      .Field("speed", &DollyCart::speed)
      .Field("lookAt", &DollyCart::lookAt);
}

void DollyCart::OnLateFrame() {
  // Dividing by the length turns units into a share: at speed 5 on 20 units, 0.1 seconds add
  // 0.025.
  if (track->Length() > 0) position = Clamp01(position + speed * Time::Delta() / track->Length());
  const Vec3 place = track->PositionAt(position);
  GetTransform().SetPositionAndRotation(
      place, LookRotation(lookAt ? lookAt->Position() - place : track->DirectionAt(position)));
}

}  // namespace Engine
