#pragma once

#include "game/core/script.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Scripts::General {

/// A cover over the whole screen. Its animator's clips report when they end.
class FadeAnimation : public Component {
 public:
  static void Describe(Type<FadeAnimation>& type);

  void StartFadeOutAnimation();
  void StartFadeInAnimation();
  void FadeOutFinished() { onFadeOutFinished.Raise(); }
  void FadeInFinished() { onFadeInFinished.Raise(); }
  void SetLabel(const std::string& text);

  Ref<Animator> animator;
  Ref<Text> label;
  Event<> onFadeOutFinished;  ///< The screen is covered.
  Event<> onFadeInFinished;
};

}  // namespace Scripts::General
