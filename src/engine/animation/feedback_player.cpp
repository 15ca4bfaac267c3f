/*
 * Runs a list of steps as tweens in the shared Tweens list, where group_ marks the player that
 * owns a tween and channel_ the member it changes. Play stops its own tweens, then the rival
 * players, and then starts the steps. The tweens refer to the entries of `steps`, so that list
 * must stay unchanged while they run.
 */
#include "engine/animation/feedback_player.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(FeedbackPlayer);

void FeedbackPlayer::Step::Describe(Type<Step>& type) {
  type.Field("target", &Step::target)
      .Field("member", &Step::member)
      .Field("from", &Step::from)
      .Field("to", &Step::to)
      .Field("delay", &Step::delay)
      .Field("duration", &Step::duration)
      .Field("ease", &Step::ease)
      .Field("call", &Step::call);
}

void FeedbackPlayer::Describe(Type<FeedbackPlayer>& type) {
  type.Field("steps", &FeedbackPlayer::steps)
      .ListField("steps")
      .Field("playOnEnable", &FeedbackPlayer::playOnEnable)
      .Field("unscaledTime", &FeedbackPlayer::unscaledTime)
      .Property("IsPlaying", &FeedbackPlayer::IsPlaying)
      .Operation("Play", &FeedbackPlayer::Play)
      .Operation("Stop", &FeedbackPlayer::Stop);
}

void FeedbackPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void FeedbackPlayer::Play() {
  Stop();
  // Rivals are stopped for the whole list before a step starts. In a single loop, a second step on
  // the same member would find the first one's tween and stop this very player.
  for (const Step& step : steps) StopRivals(step);
  for (const Step& step : steps) StartStep(step);
}

void FeedbackPlayer::Stop() {
  for (auto& tween : Tweens::Instance().running_) {
    // The tween is disarmed but stays in the list, so StopRivals can call this while it loops over
    // the same list.
    if (tween->group_.Get() == this) tween->target_ = nullptr;
  }
}

bool FeedbackPlayer::IsPlaying() const {
  return std::ranges::any_of(Tweens::Instance().running_,
                             [this](auto& tween) { return tween->target_ && tween->group_.Get() == this; });
}

Object& FeedbackPlayer::TargetOf(const Step& step) {
  // A step without a member has nothing to change, so the player itself serves as the target of a
  // tween that just waits for its call.
  return step.member ? step.member.On(step.target ? *step.target : Owner()) : *this;
}

void FeedbackPlayer::StopRivals(const Step& step) {
  if (!step.member) return;
  const Object* target = &TargetOf(step);
  for (auto& tween : Tweens::Instance().running_) {
    if (tween->target_.Get() != target || tween->channel_ != &step.member.Get() || !tween->group_) continue;
    // Stops the rival's other steps too, not just the one on this member. The cast needs a group_
    // that is a FeedbackPlayer wherever channel_ matches.
    static_cast<FeedbackPlayer&>(*tween->group_).Stop();
  }
}

void FeedbackPlayer::StartStep(const Step& step) {
  Object& target = TargetOf(step);
  const Member* member = step.member ? &step.member.Get() : nullptr;
  if (member && !step.from.IsNil()) member->Set(target, step.from);
  // A step that takes no time finishes inside Play, before the steps listed after it are started.
  if (step.delay + step.duration <= 0) {
    if (member) member->Set(target, step.to);
    step.call.Raise();
    return;
  }

  Tween& tween = Tweens::Start(target, step.duration);
  tween.SetDelay(step.delay).SetEase(step.ease).SetUnscaled(unscaledTime).OnComplete(this, [&step] {
    step.call.Raise();
  });
  tween.group_ = this;
  tween.channel_ = member;
  if (!member) return;
  // The starting value is read when begin_ is called, not when the tween is made, so it takes in
  // changes made to the member until then.
  tween.begin_ = [&tween, &target, member, to = step.to] {
    const Value now = member->Get(target);
    const Blender blender(now);
    tween.apply_ = [=, &target, a = blender.Unpack(now), b = blender.Unpack(to)](float progress) {
      // At the end the exact `to` is set instead of a blended value. A value that can't be blended
      // stays as it is until then.
      if (progress == 1 || blender.CanBlend()) {
        member->Set(target, progress == 1 ? to : blender.Pack(glm::mix(a, b, progress)));
      }
    };
    return 1.0f;
  };
}

}  // namespace Engine
