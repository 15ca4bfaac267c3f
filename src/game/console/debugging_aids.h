// Small components for trying levels out.
#pragma once

#include "game/core/script.h"

namespace Engine {
class Rigidbody;
class Text;
}  // namespace Engine

namespace Scripts {
namespace Debugging {

/// Holds the rigid body on its object at one velocity, whatever it hits.
class ConstantVelocity : public Component {
 public:
  static void Describe(Type<ConstantVelocity>& type);

  Vec3 constantVelocity{0};

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Ref<Rigidbody> rb_;
};

/// Lets a child slide along the object's up: it falls, lags behind the object, and bounces off a top stop.
class GooglyBody : public Component {
 public:
  static void Describe(Type<GooglyBody>& type);

  Ref<Transform> body;
  float speed = 1;
  float gravityMultiplier = 1;
  float bounciness = 0.4f;

 private:
  void OnStart() override { lastPosition_ = GetTransform().Position(); }
  void OnFrame() override;

  float velocity_ = 0;  ///< Along the object's up.
  Vec3 lastPosition_{0};
};

class QuitButton : public Component {
 public:
  static void Describe(Type<QuitButton>& type);

  void QuitGame();
  /// Shows a digit on its label, as a sign that presses arrive.
  void RandomNumber();
};

}  // namespace Debugging

/// Shows the frames of each second of game time on its object's label.
class FPSCounter : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Text> fpsText_;
  int count_ = 0;
  float timer_ = 1;
};

}  // namespace Scripts
