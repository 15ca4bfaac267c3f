#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Engine {

/// Tells the scene when a solid collider with a given tag enters or leaves the trigger volume on its object.
class TriggerListener : public Component {
 public:
  static void Describe(Type<TriggerListener>& type);

  std::string otherTag = "Player";  ///< Empty for any.
  Event<> onEnter;
  Event<> onExit;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool Notices(const Collider& other) const;
};

}  // namespace Engine
