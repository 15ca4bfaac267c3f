#pragma once

#include "engine/input/input_action.h"
#include "game/core/script.h"

namespace Scripts::PhotoMode {

class PhotoModePauser;

/// Fits the photo mode, which knows nothing of the game, into a level.
class PhotoModeDoor : public Component {
 public:
  static void Describe(Type<PhotoModeDoor>& type);

  /// Leaves the photo mode, or enters it from plain play: leaving restarts time, which would undo a pause.
  void Toggle();
  void SetInside(bool inside) { (inside ? onEntered : onLeft).Raise(); }

  Ref<PhotoModePauser> pauser;
  InputActionReference leaveAction;
  Event<> onEntered;  ///< Hides what has no place in a photo.
  Event<> onLeft;

 private:
  void OnCreate() override;
};

}  // namespace Scripts::PhotoMode
