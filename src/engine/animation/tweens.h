#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/scene/service.h"
#include "engine/scene/transform.h"

namespace Engine {

/// One change over time. Set it up in the statement that starts it, and don't keep it.
class Tween {
 public:
  /// `OutQuad` unless set.
  Tween& SetEase(Ease ease) { return ease_ = ease, *this; }
  /// The duration given is a speed instead: units, or degrees, a second.
  Tween& SetSpeedBased() { return speedBased_ = true, *this; }
  /// It runs on while the game is paused.
  Tween& SetUnscaled(bool unscaled = true) { return unscaled_ = unscaled, *this; }
  Tween& SetDelay(float seconds) { return elapsed_ = -seconds, *this; }
  /// Not called when the tween is killed, or once `owner` is destroyed.
  Tween& OnComplete(Object* owner, std::function<void()> callback);

 private:
  friend class FeedbackPlayer;
  friend class Tweens;

  /// False once it has ended.
  bool Advance();

  Ref<Object> target_;            ///< Null once killed.
  std::function<float()> begin_;  ///< Takes the start value, and returns the length of the way.
  std::function<void(float progress)> apply_;
  Ref<Object> listener_;
  std::function<void()> onComplete_;
  const void* channel_ = nullptr;  ///< What of the target it changes, and
  Ref<Object> group_;              ///< who started it: feedback players tell their rivals by these.
  float duration_ = 0;
  float elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool speedBased_ = false;
  bool unscaled_ = false;
};

/// Runs the tweens. Each starts from where its target is at its first update, goes on while the target is
/// inactive, and dies with it. Of two that change the same thing, the later one wins.
class Tweens : public Service {
 public:
  Tweens();

  static Tween& Move(Transform& target, Vec3 position, float seconds);
  static Tween& LocalMove(Transform& target, Vec3 position, float seconds);
  static Tween& LocalRotate(Transform& target, Vec3 eulerAngles, float seconds);
  static Tween& Scale(Transform& target, Vec3 scale, float seconds);
  /// Swings the scale out by `punch` and lets it ring down to where it was. `vibrato` is the number of
  /// swings a second, and `elasticity` (0 to 1) how far the backward ones go.
  static Tween& PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10,
                           float elasticity = 1);

  /// Stops the target's tweens where they are.
  static void Kill(const Object* target);
  static bool IsTweening(const Object* target);

 private:
  friend class FeedbackPlayer;

  static Tweens& Instance();
  static Tween& Start(Object& target, float seconds);
  static Tween& Toward(Transform& target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                       Vec3 to, float seconds);
  void Update();

  std::vector<std::unique_ptr<Tween>> running_;
};

}  // namespace Engine
