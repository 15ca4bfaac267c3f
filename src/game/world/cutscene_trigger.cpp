#include "engine/animation/timeline.h"
#include "engine/rig/dolly_cart.h"
#include "engine/scene/type.h"
#include "game/spider/spider_interaction.h"

namespace Scripts::Game {

/// Plays a cutscene whenever the player enters the trigger volume on its object.
class CutsceneTrigger : public Component {
 public:
  static void Describe(Type<CutsceneTrigger>& type) {
    type.Field("director", &CutsceneTrigger::director).Field("dollyCart", &CutsceneTrigger::dollyCart);
  }

  Ref<Timeline> director;
  Ref<DollyCart> dollyCart;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (!Spider::SpiderInteraction::IsPlayerBody(other)) return;
    if (dollyCart) dollyCart->position = 0;
    if (director) director->Play();
  }
};
ENGINE_TYPE(CutsceneTrigger);

}  // namespace Scripts::Game
