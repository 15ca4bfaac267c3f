/*
 * Registers the animation players of the menus by name, so that they can be assigned from outside;
 * no playback happens here.
 */
#include "game/ui/feedback_manager.h"

#include "engine/scene/type.h"

namespace Scripts {

ENGINE_TYPE(FeedbackManager);

void FeedbackManager::Describe(Type<FeedbackManager>& type) {
  // The singleton's own description is taken over first, then the fields are added to it. A new
  // player needs a line here as well as its member.
  type.Inherit<Singleton>()
      .Field("quitFlyUp", &FeedbackManager::quitFlyUp)
      .Field("quitFlyDown", &FeedbackManager::quitFlyDown)
      .Field("logoFlyUp", &FeedbackManager::logoFlyUp)
      .Field("logoFlyDown", &FeedbackManager::logoFlyDown)
      .Field("phobiaFlyUp", &FeedbackManager::phobiaFlyUp)
      .Field("phobiaFlyUp2", &FeedbackManager::phobiaFlyUp2)
      .Field("phobiaDown", &FeedbackManager::phobiaDown)
      .Field("mainFlyUp", &FeedbackManager::mainFlyUp)
      .Field("mainFlyDown", &FeedbackManager::mainFlyDown)
      .Field("mainReload", &FeedbackManager::mainReload)
      .Field("pauseFlyUp", &FeedbackManager::pauseFlyUp);
}

}  // namespace Scripts
