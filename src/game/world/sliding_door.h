#pragma once

#include "game/core/script.h"

namespace Engine {
class SoundEmitter;
}

namespace Scripts::Puzzles {

class Activator;

/// Opens while its switches stand in the right combination.
class SlidingDoor : public Component {
 public:
  enum class DoorState { Opening, Open, Closing, Closed };

  static void Describe(Type<SlidingDoor>& type);

  DoorState State() const { return state_; }
  void OnActivatorsChanged();
  void OpenDoor();
  void CloseDoor();

  Ref<Transform> door;
  Vec3 closedPosition{0};  ///< Local, like the next.
  Vec3 openPosition{0};
  float speed = 1;        ///< Units/s.
  bool stayOpen = false;  ///< Once it starts to open, it never closes again.
  std::vector<Ref<Activator>> activatorsTrue;
  std::vector<Ref<Activator>> activatorsFalse;
  Ref<SoundEmitter> doorMoveSound;
  Ref<SoundEmitter> doorOpenSound;
  Ref<SoundEmitter> doorClosedSound;

 private:
  void OnStart() override;
  void OnDestroy() override;

  Sequence EnableDoorCoroutine();
  void Slide(Vec3 to, void (SlidingDoor::*finish)());
  void FinishDoorOpening();
  void FinishDoorClosing();

  DoorState state_ = DoorState::Closed;
  bool canMove_ = false;
};

}  // namespace Scripts::Puzzles
