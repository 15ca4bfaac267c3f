#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "game/core/script.h"

namespace Scripts::Debugging {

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
ENGINE_TYPE(ConstantVelocity);

void ConstantVelocity::Describe(Type<ConstantVelocity>& type) {
  type.Field("constantVelocity", &ConstantVelocity::constantVelocity);
}

void ConstantVelocity::OnStart() { rb_ = Owner().Get<Rigidbody>(); }

void ConstantVelocity::OnPhysicsStep() { rb_->SetVelocity(constantVelocity); }

}  // namespace Scripts::Debugging
