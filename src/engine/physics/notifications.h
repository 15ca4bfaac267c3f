#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/sim/simulation.h"

namespace Engine {

/// The trigger, collision and joint-break calls that a step owes. They are held by handles, because each
/// call may destroy what the next one is about.
class Notifications {
 public:
  explicit Notifications(const Sim::StepReport& report);

  void Deliver() const;

 private:
  struct Meeting {
    Sim::Touch::Phase phase;
    Ref<Collider> receiver;
    Collision collision;
  };
  struct Break {
    Ref<Joint> joint;
    float force;
  };

  static void Deliver(const Meeting& meeting, SceneObject& object);

  std::vector<Meeting> meetings_;
  std::vector<Break> breaks_;
};

}  // namespace Engine
