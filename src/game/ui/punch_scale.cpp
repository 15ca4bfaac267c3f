#include "engine/animation/tweens.h"
#include "engine/scene/type.h"
#include "game/core/script.h"

namespace Scripts::UI {

/// Wobbles whenever it becomes active.
class PunchScale : public Component {
 public:
  static void Describe(Type<PunchScale>& type);

  float extraScale = 1;
  float duration = 1;
  int vibrato = 10;
  float elasticity = 1;

 private:
  void OnCreate() override { restScale_ = GetTransform().LocalScale(); }
  void OnEnable() override;

  Vec3 restScale_{1};
};
ENGINE_TYPE(PunchScale);

void PunchScale::Describe(Type<PunchScale>& type) {
  type.Field("extraScale", &PunchScale::extraScale)
      .Field("duration", &PunchScale::duration)
      .Field("vibrato", &PunchScale::vibrato)
      .Field("elasticity", &PunchScale::elasticity);
}

void PunchScale::OnEnable() {
  // A punch that began in the middle of another would end on a swollen scale.
  Tweens::Kill(&GetTransform());
  GetTransform().SetLocalScale(restScale_);
  Tweens::PunchScale(GetTransform(), Vec3(extraScale), duration, vibrato, elasticity).SetUnscaled();
}

}  // namespace Scripts::UI
