/*
 * Binds a clip's tracks to live objects, then samples them as time advances and makes the clip's
 * calls. Start resolves the names once and records each member's rest value, Advance writes the
 * samples, and Restore writes the rest values back. Setters and calls may re-enter the player, so
 * Start and Restore both raise run_, and Advance stops touching the state when the number has
 * changed.
 */
#include "engine/animation/clip_player.h"

#include "engine/base/error.h"
#include "engine/scene/event.h"

namespace Engine {
namespace {

SceneObject& Resolve(SceneObject& root, std::string_view path) {
  if (path.empty()) return root;
  // Cuts "../" and goes on from the parent: "../Head" looks for "Head" there, and a bare ".."
  // leaves an empty path, which is the parent itself.
  if (path.starts_with("..") && root.Parent())
    return Resolve(*root.Parent(), path.substr(std::min<size_t>(3, path.size())));
  for (Transform* scope : root.GetAllInChildren<Transform>(Search::All)) {
    if (Transform* found = scope->FindChild(path)) return found->Owner();
  }
  throw Error("a clip names \"{}\", which is not in {}", path, root.Path());
}

}  // namespace

void ClipPlayer::Start(std::shared_ptr<AnimationClip> clip, SceneObject& root) {
  ++run_;
  clip_ = std::move(clip);
  root_ = root;
  time_ = 0;
  nextCue_ = 0;
  ended_ = false;
  channels_.clear();
  if (!clip_) return;
  for (const AnimationClip::Track& track : clip_->tracks) {
    Object& target = track.member.On(Resolve(root, track.object));
    const Value rest = track.member.Get().Get(target);
    Channel& channel = channels_.emplace_back(Channel{&track, target, rest, Blender(rest)});
    // The rest value is added once here, so Sample treats relative and absolute tracks alike.
    const Vec4 base = track.relative ? channel.blender.Unpack(rest) : Vec4(0);
    for (const auto& key : track.keys) channel.keys.push_back(base + channel.blender.Unpack(key.value));
  }
}

void ClipPlayer::Restore() {
  ++run_;
  // The local clip keeps the tracks alive that the channels point into while the rest values are
  // written.
  const auto clip = std::exchange(clip_, nullptr);
  for (const Channel& channel : std::exchange(channels_, {})) {
    if (channel.target) channel.track->member.Get().Set(*channel.target, channel.rest);
  }
}

Value ClipPlayer::Sample(const Channel& channel) const {
  const auto& keys = channel.track->keys;
  // `next` is the first key later than time_, which needs keys sorted by time. With keys at 0 and
  // 0.4 and time 0.1, next is 1, last is 0 and the progress before easing is 0.25.
  const auto next = static_cast<size_t>(std::ranges::upper_bound(keys, time_, {}, &AnimationClip::Key::time) -
                                        keys.begin());
  const size_t last = next == 0 ? 0 : next - 1;
  if (!channel.blender.CanBlend()) return keys[last].value;
  if (next == 0 || next == keys.size()) return channel.blender.Pack(channel.keys[last]);
  const float progress = Eased(keys[next].ease, InverseLerp(keys[last].time, keys[next].time, time_));
  return channel.blender.Pack(glm::mix(channel.keys[last], channel.keys[next], progress));
}

void ClipPlayer::Advance(float seconds) {
  if (HasEnded()) return;
  // This copy keeps the clip and its events alive if a call below replaces clip_.
  const auto clip = clip_;
  const int run = run_;
  time_ += seconds;
  const bool atEnd = time_ + 1e-5f >= clip->duration;
  const float reached = atEnd ? clip->duration : time_;
  // A looping clip carries the excess into the next round: with duration 2, time 2.2 gives a
  // reached of 2 and a time_ of 0.2. The pose is that of 0.2, while the calls below run up to 2;
  // those of the new round wait for the next Advance.
  if (atEnd) time_ = clip->loop ? std::fmod(std::max(0.0f, time_ - reached), clip->duration) : reached;
  // Set before the calls, so that it can't overwrite the value of a clip that one of them starts.
  ended_ = atEnd && !clip->loop;

  for (size_t i = 0; run == run_ && i < channels_.size(); ++i) {
    if (channels_[i].target) channels_[i].track->member.Get().Set(*channels_[i].target, Sample(channels_[i]));
  }
  while (run == run_ && root_ && nextCue_ < clip->events.size() && clip->events[nextCue_].at <= reached) {
    const AnimationClip::Cue& cue = clip->events[nextCue_++];
    Binding::To(&Resolve(*root_, cue.object), cue.call, cue.arguments).Invoke();
  }
  if (run == run_ && atEnd) nextCue_ = 0;
}

}  // namespace Engine
