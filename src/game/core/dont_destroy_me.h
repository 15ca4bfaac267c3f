#pragma once

#include "game/core/script.h"

namespace Scripts::General {

/// Marks an object that rides on others and must outlive them.
class DontDestroyMe : public Component {
 public:
  static void Describe(Type<DontDestroyMe>& type);

  /// Sends every marked object at or below `holder` home. Call it before destroying the holder.
  static void RescueFrom(const SceneObject& holder);

  /// Puts the object back under the parent it was created with.
  void ResetParent();

 private:
  void OnCreate() override;

  Ref<Transform> initialParent_;
};

}  // namespace Scripts::General
