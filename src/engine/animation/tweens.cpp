/*
 * Setup stores two closures in a tween and touches nothing yet: `begin_` reads the start value and
 * builds `apply_`, which writes each step. `Update` calls `Advance` on the tweens once a frame in
 * the animation phase. A null `target_` is the one mark of a dead tween, set by `Kill` or on
 * ending, and such tweens are erased only at the end of `Update`.
 */
#include "engine/animation/tweens.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// From 0 out to 1, then back and forth ever less, to 0.
float Punch(float progress, int swings, float elasticity) {
  // The turning points: with 4 swings and an elasticity of 1 they are 0, 1, -0.75, 0.5 and 0. Both
  // ends are 0, so the scale returns exactly to rest.
  const auto peak = [&](int index) {
    if (index <= 0 || index >= swings) return 0.0f;
    const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
    return index % 2 == 1 ? strength : -strength * Clamp01(elasticity);
  };
  // The first swing is the quickest.
  const float place = std::pow(progress, 0.75f) * static_cast<float>(swings);
  const int index = static_cast<int>(place);
  return Lerp(peak(index), peak(index + 1), Eased(Ease::InOutSine, place - static_cast<float>(index)));
}

}  // namespace

ENGINE_TYPE(Tweens);

Tween& Tween::OnComplete(Object* owner, std::function<void()> callback) {
  listener_ = owner;
  onComplete_ = std::move(callback);
  return *this;
}

bool Tween::Advance() {
  const float delta = unscaled_ ? Time::UnscaledDelta() : Time::Delta();
  // A delay is negative elapsed time, so the first step carries over what the frame ran past it.
  elapsed_ += delta;
  if (delta == 0 || elapsed_ < 0) return true;
  if (begin_) {
    // Cleared as it is called, so the start value is read once. This call also fills `apply_`.
    const float way = std::exchange(begin_, nullptr)();
    // 10 units at a speed of 5 take 2 seconds; a speed of 0 ends at once.
    if (speedBased_) duration_ = duration_ > 0 ? way / duration_ : 0;
  }
  // The margin absorbs rounding in the summed deltas. A duration of 0 counts as ended, so the
  // division below never sees it.
  const bool ended = elapsed_ + 1e-5f >= duration_;
  if (apply_) apply_(ended ? 1 : Eased(ease_, elapsed_ / duration_));
  return !ended;
}

Tweens::Tweens() { World::Current().At(Phase::Animation).Add(this, &Tweens::Update); }

Tweens& Tweens::Instance() { return World::Current().Get<Tweens>(); }

Tween& Tweens::Start(Object& target, float seconds) {
  // Held by pointer, because the closures and the caller keep references to the tween while the
  // vector grows.
  Tween& tween = *Instance().running_.emplace_back(std::make_unique<Tween>());
  tween.target_ = target;
  tween.duration_ = seconds;
  return tween;
}

Tween& Tweens::Toward(Transform& target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                      Vec3 to, float seconds) {
  Tween& tween = Start(target, seconds);
  tween.begin_ = [=, &tween, &target] {
    const Vec3 from = (target.*get)();
    tween.apply_ = [=, &target](float progress) { (target.*set)(glm::mix(from, to, progress)); };
    return glm::distance(from, to);
  };
  return tween;
}

Tween& Tweens::Move(Transform& target, Vec3 position, float seconds) {
  return Toward(target, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween& Tweens::LocalMove(Transform& target, Vec3 position, float seconds) {
  return Toward(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween& Tweens::Scale(Transform& target, Vec3 scale, float seconds) {
  return Toward(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween& Tweens::LocalRotate(Transform& target, Vec3 eulerAngles, float seconds) {
  Tween& tween = Start(target, seconds);
  tween.begin_ = [&tween, &target, to = FromEuler(eulerAngles)] {
    const Quat from = target.LocalRotation();
    tween.apply_ = [=, &target](float progress) { target.SetLocalRotation(glm::slerp(from, to, progress)); };
    return Angle(from, to);
  };
  return tween;
}

Tween& Tweens::PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  Tween& tween = Start(target, seconds).SetEase(Ease::Linear);
  // At least 3, which leaves one peak outward and one back. 10 a second over half a second gives
  // 6.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds)) + 1;
  tween.begin_ = [=, &tween, &target] {
    tween.apply_ = [=, &target, rest = target.LocalScale()](float progress) {
      target.SetLocalScale(rest + punch * Punch(progress, swings, elasticity));
    };
    return glm::length(punch);
  };
  return tween;
}

void Tweens::Kill(const Object* target) {
  for (auto& tween : Instance().running_) {
    if (tween->target_.Get() == target) tween->target_ = nullptr;
  }
}

bool Tweens::IsTweening(const Object* target) {
  // Ended tweens have a null target until they are erased, and would match a null argument.
  return target &&
         std::ranges::any_of(Instance().running_, [&](auto& t) { return t->target_.Get() == target; });
}

void Tweens::Update() {
  // Those that a completion starts wait for the next frame.
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    Tween& tween = *running_[i];
    if (!tween.target_) continue;
    bool goesOn = false;
    Guarded(tween.target_, [&] { goesOn = tween.Advance(); });
    // A tween killed during its own step is null here already, so its completion is skipped.
    if (goesOn || !std::exchange(tween.target_, nullptr)) continue;
    if (tween.listener_) Guarded(tween.listener_, tween.onComplete_);
  }
  std::erase_if(running_, [](const auto& tween) { return !tween->target_; });
}

}  // namespace Engine
