/*
 * Maps clips, tracks, keys and cues to the fields of script tables, then checks and completes each
 * clip after loading. Loading fills in the fields first; OnLoaded then rejects unusable tracks,
 * sorts the cues by time and stretches the duration to cover the last key and cue.
 */
#include "engine/animation/animation_clip.h"

#include "engine/base/error.h"
#include "engine/scene/event.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(AnimationClip);

void AnimationClip::Key::ReadFrom(const Value& source) {
  const std::vector<Value>& parts = source.AsTable().items;
  if (parts.size() != 2 && parts.size() != 3) source.Mismatch("{ time, value } or { time, value, ease }");
  ReadValue(parts[0], time);
  value = parts[1];
  // A key of two parts keeps the default ease.
  if (parts.size() == 3) ReadValue(parts[2], ease);
}

Value AnimationClip::Key::ToValue() const {
  // Writes all three parts, even for a key that was read from two.
  return Engine::ToValue(std::vector<Value>{static_cast<double>(time), value, Engine::ToValue(ease)});
}

void AnimationClip::Track::Describe(Type<Track>& type) {
  type.Field("object", &Track::object)
      .Field("member", &Track::member)
      .Field("relative", &Track::relative)
      .Field("keys", &Track::keys)
      .ListField("keys");
}

void AnimationClip::Cue::Describe(Type<Cue>& type) {
  type.Field("at", &Cue::at)
      .Field("object", &Cue::object)
      .Field("call", &Cue::call)
      .Field("arguments", &Cue::arguments)
      .ListField("arguments");
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("tracks", &AnimationClip::tracks)
      .ListField("tracks")
      .Field("events", &AnimationClip::events)
      .Field("duration", &AnimationClip::duration)
      .Field("loop", &AnimationClip::loop);
}

void AnimationClip::OnLoaded() {
  for (const Track& track : tracks) {
    // This has to come before the use of back() below, which needs at least one key.
    if (!track.member || track.keys.empty()) throw Error("a track needs a member and at least one key");
    // Equal times pass this check, so two keys may share a moment.
    if (!std::ranges::is_sorted(track.keys, {}, &Key::time))
      throw Error("a track's keys must be in order of time");
    for (const Key& key : track.keys) track.member.Get().parameters[0](key.value);
    // The order just checked makes the last key the latest. The duration only grows: a written 2
    // becomes 3 for a last key at 3, but stays 2 for one at 1.
    duration = std::max(duration, track.keys.back().time);
  }
  // Cues, unlike keys, may be written in any order. The stable sort keeps cues of the same time in
  // their written order.
  std::ranges::stable_sort(events, {}, &Cue::at);
  for (const Cue& cue : events) {
    Binding::To(nullptr, cue.call, cue.arguments);
    duration = std::max(duration, cue.at);
  }
  // Checked last, when keys and cues have had their say: a looping clip whose keys are all at time
  // 0 is refused unless it states a duration or has a later cue.
  if (loop && duration <= 0) throw Error("a clip that loops needs a duration");
}

}  // namespace Engine
