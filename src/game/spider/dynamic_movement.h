#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Engine {
class Rigidbody;
}

namespace Scripts {

/// A simple walker for any body: it clings to whatever it touches, and falls when it touches nothing.
class DynamicMovement : public Component {
 public:
  static void Describe(Type<DynamicMovement>& type);

  float movementSpeed = 0;  ///< Units/s; also limits a fall.
  float rotationSpeed = 0;  ///< Degrees/s.
  float jumpForce = 0;
  float suctionForce = 0;
  InputActionReference moveInputAction;
  InputActionReference jumpInputAction;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnDisable() override;

  void OnMove(const InputContext& context);
  void OnJump(const InputContext& context);

  Ref<Rigidbody> rb_;
  Vec2 moveInput_{0};
  bool jumpInput_ = false;
  Vec3 contactNormal_{0};  ///< Zero in the air.
};

}  // namespace Scripts
