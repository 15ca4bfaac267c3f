#pragma once

#include "engine/animation/animated_member.h"
#include "engine/animation/easing.h"
#include "engine/scene/event.h"

namespace Engine {

/// A short effect for a menu: steps that run side by side, by default even while the game is paused.
///
///   FeedbackPlayer {
///     { call = call(ref "Card", "SetActive", true) },
///     { target = ref "Card", member = "CanvasGroup.alpha", from = 0, to = 1, duration = 0.2 },
///   }
///
/// Playing stops every other player that is still changing one of the same members, so a page that flies
/// in cancels its own flying out. It plays on when its object is inactive.
class FeedbackPlayer : public Component {
 public:
  struct Step {
    static void Describe(Type<Step>& type);

    Ref<SceneObject> target;  ///< The player's own object unless set.
    MemberName member;
    Value from;  ///< Set at once, even with a delay; the member's present value unless given.
    Value to;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutCubic;
    Event<> call;  ///< Raised when the step ends; at once if it takes no time.
  };

  static void Describe(Type<FeedbackPlayer>& type);

  void Play();
  /// Leaves everything where it is.
  void Stop();
  bool IsPlaying() const;

  std::vector<Step> steps;
  bool playOnEnable = false;
  bool unscaledTime = true;

 private:
  void OnEnable() override;
  Object& TargetOf(const Step& step);
  void StopRivals(const Step& step);
  void StartStep(const Step& step);
};

}  // namespace Engine
