#pragma once

#include "game/core/script.h"

namespace Engine {
class Rigidbody;
}

namespace Scripts::Utils {

enum class Axis { X, Y, Z };

/// Spins its object about an axis through its own position.
class ConstantRotation : public Component {
 public:
  enum class RotationType { Global, Local };
  enum class UpdateMode { Frame, PhysicsStep, RealTime };

  static void Describe(Type<ConstantRotation>& type);

  bool randomStartingRotation = false;
  float speed = 0;  ///< Degrees/s.
  Axis axis = Axis::X;
  RotationType rotationType = RotationType::Global;
  UpdateMode updateMode = UpdateMode::PhysicsStep;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void Turn(float degrees);
};

/// Spins its object through its dynamic body, so that it pushes what it touches.
class ConstantRotationRigidbody : public Component {
 public:
  enum class RotationType { Global, Local };

  static void Describe(Type<ConstantRotationRigidbody>& type);

  float speed = 0;  ///< Times the length of a step, it gives radians/s: 50 is one radian a second.
  Axis axis = Axis::X;
  RotationType rotationType = RotationType::Global;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  Ref<Rigidbody> rb_;
};

}  // namespace Scripts::Utils
