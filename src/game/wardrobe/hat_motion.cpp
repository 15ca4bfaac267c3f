// What moves on and under hats. Only content uses these.

#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "game/spider/body_movement.h"

namespace Scripts {

/// Spins with its wearer's speed. Without a wearer it turns steadily, even while the game is paused.
class PropellerHatPropeller : public Component {
 public:
  static void Describe(Type<PropellerHatPropeller>& type) {
    type.Field("speedFactor", &PropellerHatPropeller::speedFactor);
  }

  float speedFactor = 0;  ///< Degrees for each unit that the spider travels.

 private:
  static constexpr float kPreviewSpeed = 10;

  void OnStart() override { bodyMovement_ = Owner().GetInParents<Spider::BodyMovement>(); }
  void OnFrame() override {
    const float travelled = bodyMovement_ ? glm::length(bodyMovement_->Rb()->Velocity()) * Time::Delta()
                                          : kPreviewSpeed * Time::UnscaledDelta();
    GetTransform().SetLocalRotation(AngleAxis(speedFactor * travelled, kUp) * GetTransform().LocalRotation());
  }

  Ref<Spider::BodyMovement> bodyMovement_;
};

/// Keeps a hat on top of the arachnophobia ball, which rolls on beneath it.
class HatBalance : public Component {
 public:
  static void Describe(Type<HatBalance>& type) { type.Field("upright", &HatBalance::upright); }

  Ref<Transform> upright;

 private:
  void OnLateFrame() override { GetTransform().SetRotation(upright->Rotation()); }
};

ENGINE_TYPE(PropellerHatPropeller);
ENGINE_TYPE(HatBalance);

}  // namespace Scripts
