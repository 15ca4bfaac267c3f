/*
 * Starts the fades of the screen's cover and passes on their ends. The two start methods set a
 * trigger on the animator and do not wait; the finish operations raise the events when they are
 * called, so code that depends on a finished fade belongs in a listener.
 */
#include "game/core/fade_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace Scripts::General {

ENGINE_TYPE(FadeAnimation);

void FadeAnimation::Describe(Type<FadeAnimation>& type) {
  type.Field("animator", &FadeAnimation::animator)
      .Field("label", &FadeAnimation::label)
      .Field("onFadeOutFinished", &FadeAnimation::onFadeOutFinished)
      .Field("onFadeInFinished", &FadeAnimation::onFadeInFinished)
      .Operation("StartFadeOutAnimation", &FadeAnimation::StartFadeOutAnimation)
      .Operation("StartFadeInAnimation", &FadeAnimation::StartFadeInAnimation)
      .Operation("FadeOutFinished", &FadeAnimation::FadeOutFinished)
      .Operation("FadeInFinished", &FadeAnimation::FadeInFinished)
      .Operation("SetLabel", &FadeAnimation::SetLabel);
}

// The text must match the name of a trigger in the assigned animator.
void FadeAnimation::StartFadeOutAnimation() { animator->SetTrigger("FadeOut"); }

void FadeAnimation::StartFadeInAnimation() { animator->SetTrigger("FadeIn"); }

void FadeAnimation::SetLabel(const std::string& text) { label->SetText(text); }

}  // namespace Scripts::General
