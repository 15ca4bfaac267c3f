#pragma once

#include "engine/animation/feedback_player.h"
#include "game/core/singleton.h"

namespace Scripts {

/// The animations that lead from one screen of the menus to the next.
class FeedbackManager : public Singletons::Singleton<FeedbackManager> {
 public:
  static void Describe(Type<FeedbackManager>& type);

  Ref<FeedbackPlayer> quitFlyUp, quitFlyDown;                 ///< The quit confirmation comes, and goes.
  Ref<FeedbackPlayer> logoFlyUp, logoFlyDown;                 ///< The logo goes, and comes.
  Ref<FeedbackPlayer> phobiaFlyUp, phobiaFlyUp2, phobiaDown;  ///< The notice comes, goes on, and goes back.
  Ref<FeedbackPlayer> mainFlyUp, mainFlyDown, mainReload;  ///< The main screen comes, goes, is there at once.
  Ref<FeedbackPlayer> pauseFlyUp;
};

}  // namespace Scripts
