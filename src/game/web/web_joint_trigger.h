#pragma once

#include "game/core/script.h"

namespace Scripts::Quests {

/// While the gems need protecting, tells when enough web joints lie in its sphere, and when too few again.
/// The sphere's diameter is the object's x scale.
class WebJointTrigger : public Component {
 public:
  static void Describe(Type<WebJointTrigger>& type);

  LayerMask layerMask;
  int webJointsNeeded = 0;
  Event<> onIncrement;
  Event<> onDecrement;

 private:
  void OnFrame() override;

  bool isCovered_ = false;
};

}  // namespace Scripts::Quests
