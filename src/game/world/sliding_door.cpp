/*
 * Slides a door between two local positions according to two lists of switches. A change in any of
 * them rechecks both lists, and OpenDoor or CloseDoor then starts a tween through Slide. The
 * tween's end runs the matching finish method, which settles state_ and trades the moving sound
 * for a final one. canMove_ gates only the switch events; direct calls to OpenDoor and CloseDoor
 * pass it by.
 */
#include "game/world/sliding_door.h"

#include "engine/animation/tweens.h"
#include "engine/audio/sound_emitter.h"
#include "engine/scene/type.h"
#include "game/world/switches.h"

namespace Scripts::Puzzles {
namespace {

// Null entries count as matching and an empty list passes, so a door may use just one of its
// lists.
bool AllAre(bool state, const std::vector<Ref<Activator>>& activators) {
  return std::ranges::all_of(activators,
                             [&](const Activator* one) { return !one || one->Activated() == state; });
}

}  // namespace

ENGINE_TYPE(SlidingDoor);

void SlidingDoor::Describe(Type<SlidingDoor>& type) {
  type.Field("door", &SlidingDoor::door)
      .Field("closedPosition", &SlidingDoor::closedPosition)
      .Field("openPosition", &SlidingDoor::openPosition)
      .Field("speed", &SlidingDoor::speed)
      .Field("stayOpen", &SlidingDoor::stayOpen)
      .Field("activatorsTrue", &SlidingDoor::activatorsTrue)
      .Field("activatorsFalse", &SlidingDoor::activatorsFalse)
      .Field("doorMoveSound", &SlidingDoor::doorMoveSound)
      .Field("doorOpenSound", &SlidingDoor::doorOpenSound)
      .Field("doorClosedSound", &SlidingDoor::doorClosedSound)
      .Property("state", &SlidingDoor::state_)
      .Operation("OpenDoor", &SlidingDoor::OpenDoor)
      .Operation("CloseDoor", &SlidingDoor::CloseDoor);
}

void SlidingDoor::OnStart() {
  door->SetLocalPosition(closedPosition);
  for (const auto* activators : {&activatorsTrue, &activatorsFalse}) {
    for (Activator* activator : *activators) {
      if (activator) activator->StateChangedEvent.Add(this, &SlidingDoor::OnActivatorsChanged);
    }
  }
  StartSequence(EnableDoorCoroutine());
}

void SlidingDoor::OnDestroy() {
  if (door) Tweens::Kill(door);
}

// Levers announce at the start that they are off, which must not move the door.
Sequence SlidingDoor::EnableDoorCoroutine() {
  co_await NextFrame();
  canMove_ = true;
}

void SlidingDoor::OnActivatorsChanged() {
  if (!canMove_) return;
  if (AllAre(true, activatorsTrue) && AllAre(false, activatorsFalse)) {
    OpenDoor();
  } else {
    CloseDoor();
  }
}

void SlidingDoor::OpenDoor() {
  // A door already on its way keeps its tween, so repeated switch events restart neither the
  // movement nor the sound.
  if (state_ == DoorState::Opening || state_ == DoorState::Open) return;
  state_ = DoorState::Opening;
  Slide(openPosition, &SlidingDoor::FinishDoorOpening);
}

void SlidingDoor::CloseDoor() {
  if (state_ == DoorState::Closing || state_ == DoorState::Closed || stayOpen) return;
  state_ = DoorState::Closing;
  Slide(closedPosition, &SlidingDoor::FinishDoorClosing);
}

void SlidingDoor::Slide(Vec3 to, void (SlidingDoor::*finish)()) {
  doorMoveSound->Play();
  // Ends a movement in the other direction first; otherwise its completion could still set the
  // opposite state. The speed is in units per second, so 4 units at speed 2 take 2 seconds, and a
  // reversal halfway takes less.
  Tweens::Kill(door);
  Tweens::LocalMove(*door, to, speed).SetSpeedBased().SetEase(Ease::InSine).OnComplete(this, [this, finish] {
    (this->*finish)();
  });
}

void SlidingDoor::FinishDoorOpening() {
  state_ = DoorState::Open;
  doorMoveSound->Stop();
  doorOpenSound->Play();
  if (stayOpen) canMove_ = false;
}

void SlidingDoor::FinishDoorClosing() {
  state_ = DoorState::Closed;
  doorMoveSound->Stop();
  doorClosedSound->Play();
}

}  // namespace Scripts::Puzzles
