/*
 * Chooses which state's clip plays and drives a ClipPlayer with it. While the component is
 * enabled, Update runs in the animation phase, asks Wanted for a state to change to, enters it and
 * advances the clip. Wanted ranks a waiting trigger first, then a set bool, then the fallback to
 * the first state, then the `next` of an ended clip. current_ and triggered_ point into `states`,
 * so that list must not be resized or reordered while they are in use.
 */
#include "engine/animation/animator.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(Animator);

void Animator::State::Describe(Type<State>& type) {
  type.Field("name", &State::name)
      .Field("clip", &State::clip)
      .Field("next", &State::next)
      .Field("whileBool", &State::whileBool);
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("states", &Animator::states)
      .ListField("states")
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Property("CurrentState", &Animator::CurrentState)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("SetBool", &Animator::SetBool)
      .Operation("GetBool", &Animator::GetBool)
      .Operation("HasState", &Animator::HasState)
      .Operation("Play", &Animator::Play);
}

void Animator::OnEnable() { World::Current().At(Phase::Animation).Add(this, &Animator::Update); }

void Animator::OnDisable() { World::Current().At(Phase::Animation).Remove(this); }

const Animator::State* Animator::Find(const std::string& name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

void Animator::SetTrigger(const std::string& name) {
  triggered_ = Find(name);
  if (!triggered_) LogWarning("{} has no trigger \"{}\"", Path(), name);
}

void Animator::Play(const std::string& state) {
  if (!Find(state)) throw Error("{} has no state \"{}\"", Path(), state);
  triggered_ = nullptr;
  Enter(*Find(state));
}

void Animator::Enter(const State& state) {
  current_ = &state;
  // The old clip's changes are undone first, because Start records the members' present values as
  // the rest values of the new clip.
  player_.Restore();
  player_.Start(state.clip, Owner());
}

const Animator::State* Animator::Wanted() {
  if (triggered_) return std::exchange(triggered_, nullptr);
  for (const State& state : states) {
    // The first state in list order whose bool is set wins. If it is current already, null lets
    // its clip run on instead of restarting it.
    if (!state.whileBool.empty() && GetBool(state.whileBool)) return &state == current_ ? nullptr : &state;
  }
  // No bool is set here, so a current state with a whileBool has lost it and gives way to the
  // first state.
  if (!current_ || !current_->whileBool.empty()) return states.empty() ? nullptr : &states.front();
  if (!player_.HasEnded() || current_->next.empty()) return nullptr;
  if (!Find(current_->next)) throw Error("there is no state \"{}\"", current_->next);
  return Find(current_->next);
}

void Animator::Update() {
  if (const State* state = Wanted()) Enter(*state);
  player_.Advance(speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
}

}  // namespace Engine
