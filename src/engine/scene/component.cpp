/*
 * Takes a component through its life by comparing what its flags and its object ask for with what
 * has been done. Refresh makes the calls that are due: creation once, then Run or Halt as the
 * component starts or stops running. Run and Halt also enter it in the world's callback lists and
 * take it out. Sequences and destruction are passed on to the world.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/scene/callback_list.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// `Moved` stays out: `listIndices_` has five slots, and its value, 5, would be past their end.
constexpr Callback kListed[] = {Callback::PhysicsStep, Callback::Frame, Callback::LateFrame, Callback::Gui,
                                Callback::Start};

}  // namespace

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::Enabled, &Component::SetEnabled).Property("object", &Component::Owner);
}

std::string Component::Path() const {
  return owner_ ? fmt::format("{} ({})", owner_->Path(), Object::Path()) : Object::Path();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Before creation only the flag changes; the first Refresh on an active object reads it.
  if (created_) Refresh();
}

SequenceId Component::StartSequence(Sequence sequence) {
  if (!owner_->IsActive() || dying_) return {};
  hasSequences_ = true;
  return World::Current().sequences_->Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) { World::Current().sequences_->Stop(id); }

void Component::StopAllSequences() {
  if (std::exchange(hasSequences_, false)) World::Current().sequences_->StopAll(*this);
}

bool Component::IsSequenceRunning(SequenceId id) const { return World::Current().sequences_->IsRunning(id); }

void Component::Refresh() {
  // Asked anew each time, since `OnCreate` may itself deactivate or destroy the object.
  const auto isActive = [this] { return owner_->IsActive() && !dying_; };
  if (isActive() && !created_) {
    // Set before the call, so that a Refresh from inside `OnCreate` doesn't create it twice.
    created_ = true;
    Guarded(this, [this] { OnCreate(); });
  }
  if (!isActive()) StopAllSequences();
  const bool shouldRun = isActive() && enabled_;
  if (shouldRun && !running_) {
    Run();
  } else if (!shouldRun && running_) {
    Halt();
  }
}

void Component::Run() {
  running_ = true;
  // `OnStart` is due once, so a component that has started isn't listed for it when enabled again.
  const int wanted = started_ ? callbacks_ & ~Bit(Callback::Start) : callbacks_;
  for (const Callback callback : kListed) {
    if (wanted & Bit(callback)) World::Current().List(callback).Add(*this);
  }
  Guarded(this, [this] { OnEnable(); });
}

void Component::Halt() {
  running_ = false;
  // Lists it isn't in are left alone, as its index there is -1.
  for (const Callback callback : kListed) World::Current().List(callback).Remove(*this);
  Guarded(this, [this] { OnDisable(); });
}

void Destroy(Component* component) {
  if (component) World::Current().Doom(*component);
}

void DestroyNow(Component* component) {
  if (component) World::Current().Kill(*component);
}

}  // namespace Engine
