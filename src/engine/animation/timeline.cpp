/*
 * Runs a clip and a sorted list of signals on the same clock, scaled time. Play starts both and
 * registers Update in the animation phase; Update advances the clip, raises the signals that are
 * due and calls Stop when both have run out. A looping clip does not end, so it plays until the
 * component is disabled.
 */
#include "engine/animation/timeline.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(Timeline);

void Timeline::Signal::Describe(Type<Signal>& type) {
  type.Field("at", &Signal::at).Field("calls", &Signal::calls).ListField("calls");
}

void Timeline::Describe(Type<Timeline>& type) {
  type.Field("clip", &Timeline::clip)
      .Field("signals", &Timeline::signals)
      .Field("playOnStart", &Timeline::playOnStart)
      .Property("IsPlaying", &Timeline::IsPlaying)
      .Operation("Play", &Timeline::Play);
}

void Timeline::OnStart() {
  if (playOnStart) Play();
}

void Timeline::OnDisable() { Stop(); }

void Timeline::Play() {
  if (playing_ || !IsRunning()) return;
  // Start may throw; coming first, it then leaves playing_ false and Update unregistered.
  player_.Start(clip, Owner());
  // Update stops at the first signal that isn't due, so they must be in order of time. The stable
  // sort keeps the listed order for equal times.
  std::ranges::stable_sort(signals, {}, &Signal::at);
  time_ = 0;
  nextSignal_ = 0;
  playing_ = true;
  World::Current().At(Phase::Animation).Add(this, &Timeline::Update);
}

void Timeline::Stop() {
  playing_ = false;
  World::Current().At(Phase::Animation).Remove(this);
}

void Timeline::Update() {
  time_ += Time::Delta();
  player_.Advance(Time::Delta());
  // playing_ is tested again because a signal may disable this object, which calls Stop. The index
  // moves on before the call, so a signal isn't raised twice.
  while (playing_ && nextSignal_ < signals.size() && signals[nextSignal_].at <= time_ + 1e-5f) {
    signals[nextSignal_++].calls.Raise();
  }
  if (nextSignal_ == signals.size() && player_.HasEnded()) Stop();
}

}  // namespace Engine
