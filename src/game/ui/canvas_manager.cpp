/*
 * Runs the main menu as a state machine around currentCanvas_. Enter leads from the splash through
 * the arachnophobia screen to the main canvas, and Back leads the other way, or from the splash to
 * the quit prompt. From the main canvas, TogglePanelPage opens the pages of the active tab, and
 * Back closes them again. Each transition pairs its animations with a new state, and the two have
 * to stay in step, because the state alone decides what the next key does. The trailer runs beside
 * this on its own timer.
 */
#include "game/ui/canvas_manager.h"

#include "engine/animation/video_player.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/music_controller.h"
#include "game/core/scene_controller.h"
#include "game/ui/feedback_manager.h"
#include "game/ui/panel_group.h"
#include "game/ui/selection_manager.h"
#include "game/ui/tab_group.h"
#include "game/ui/trailer.h"
#include "game/wardrobe/saved_look.h"

namespace Scripts {

ENGINE_TYPE(CanvasManager);

namespace {

using Animation = Ref<FeedbackPlayer> FeedbackManager::*;

// Compared with the tab group's active index, so the order here must match the order of the tabs.
enum Tab { kPlayTab, kSettingsTab, kControlsTab, kCreditsTab };

constexpr float kTrailerGrace = 0.5f;  // Seconds in which a key doesn't stop the trailer yet.

// Takes pointers to members, so callers name animations without fetching the manager, which is
// looked up at each call.
void Play(std::initializer_list<Animation> animations) {
  for (Animation animation : animations) (*FeedbackManager::Instance().*animation)->Play();
}

// Activating alone isn't enough where the group's alpha was left below 1. The panel needs a
// CanvasGroup.
void ShowAtOnce(SceneObject& panel) {
  panel.SetActive(true);
  Ref(panel.Get<CanvasGroup>())->alpha = 1;
}

}  // namespace

void CanvasManager::Describe(Type<CanvasManager>& type) {
  type.Inherit<TabbedMenu>()
      .Field("islandsHomePanel", &CanvasManager::islandsHomePanel)
      .Field("profilesHomePanel", &CanvasManager::profilesHomePanel)
      .Field("creditsHomePanel", &CanvasManager::creditsHomePanel)
      .Field("homeSelectionManager", &CanvasManager::homeSelectionManager)
      .Field("islandPanelGroup", &CanvasManager::islandPanelGroup)
      .Field("profilesPanelGroup", &CanvasManager::profilesPanelGroup)
      .Field("creditsPanelGroup", &CanvasManager::creditsPanelGroup)
      .Field("mainCanvas", &CanvasManager::mainCanvas)
      .Field("trailerVideoPlayer", &CanvasManager::trailerVideoPlayer)
      .Field("trailerImage", &CanvasManager::trailerImage)
      .Field("trailerDuration", &CanvasManager::trailerDuration)
      .Field("anyKeyInputAction", &CanvasManager::anyKeyInputAction)
      .Property("CurrentCanvas", &CanvasManager::currentCanvas_)
      .Operation("TogglePanelPage", &CanvasManager::TogglePanelPage)
      .Operation("QuitGame", &CanvasManager::QuitGame)
      .Operation("PlayTrailer", &CanvasManager::PlayTrailer)
      .Operation("StopTrailer", &CanvasManager::StopTrailer)
      .Operation("ResetSpiderCustomization", &CanvasManager::ResetSpiderCustomization);
}

void CanvasManager::OnStart() {
  Singletons::MusicController::Instance()->StartMusic(Singletons::LevelMusic::Menu);
  // No last scene means that the game has just started, so the splash comes first. On return from
  // another scene the menu goes straight to the main canvas.
  if (Singletons::SceneController::Instance()->LastScene().empty()) {
    currentCanvas_ = CanvasType::Splash;
    Play({&FeedbackManager::logoFlyDown});
    return;
  }
  currentCanvas_ = CanvasType::Main;
  ShowAtOnce(*mainCanvas);
  ShowAtOnce(*islandsHomePanel);
  homeSelectionManager->UpdateSelection();
  Play({&FeedbackManager::mainReload});
}

void CanvasManager::OnFrame() {
  if (ignoreInput_) return;
  if (enterInputAction.WasPerformedThisFrame()) Enter();
  if (backInputAction.WasPerformedThisFrame()) Back();
  // Comes after Back on purpose. A back key that also stops the trailer has then already been
  // ignored under the Trailer state; the other way round, it would find Main and leave that too.
  if (trailerImage->ActiveSelf()) RunTrailer();
}

void CanvasManager::Enter() {
  if (currentCanvas_ == CanvasType::Splash) {
    Play({&FeedbackManager::logoFlyUp, &FeedbackManager::phobiaFlyUp});
    currentCanvas_ = CanvasType::Arachnophobia;
  } else if (currentCanvas_ == CanvasType::Arachnophobia) {
    Play({&FeedbackManager::phobiaFlyUp2, &FeedbackManager::mainFlyUp});
    currentCanvas_ = CanvasType::Main;
  }
}

void CanvasManager::Back() {
  switch (currentCanvas_) {
    case CanvasType::Quit:
      Play({&FeedbackManager::logoFlyDown, &FeedbackManager::quitFlyDown});
      currentCanvas_ = CanvasType::Splash;
      return;
    case CanvasType::Splash:
      Play({&FeedbackManager::logoFlyUp, &FeedbackManager::quitFlyUp});
      currentCanvas_ = CanvasType::Quit;
      return;
    case CanvasType::Arachnophobia:
      Play({&FeedbackManager::phobiaDown, &FeedbackManager::logoFlyDown});
      currentCanvas_ = CanvasType::Splash;
      return;
    case CanvasType::Main:
      return LeaveMain();
    case CanvasType::Trailer:
      return;
    default:
      // The state changes only if a page was really closed; otherwise Back leaves it as it is.
      if (ClosePage()) currentCanvas_ = CanvasType::Main;
  }
}

// From another tab, Back first returns to the play tab, and only the next press goes to the
// splash.
void CanvasManager::LeaveMain() {
  if (tabGroup->GetActiveTabIndex() != kPlayTab) {
    tabGroup->SetActive(kPlayTab);
    return;
  }
  Play({&FeedbackManager::mainFlyDown, &FeedbackManager::logoFlyDown});
  currentCanvas_ = CanvasType::Splash;
}

// The meaning of the index depends on the active tab. Combinations not listed, such as index 2 on
// the play tab, open nothing and keep the state.
void CanvasManager::TogglePanelPage(int index) {
  const int tab = tabGroup->GetActiveTabIndex();
  if (tab == kPlayTab && index == 0) {
    // Islands and profiles each have a panel group of their own and pass 0 for it, whereas the
    // credits pages share one group and pass the index.
    OpenPage(*islandsHomePanel, *islandPanelGroup, 0, index);
    currentCanvas_ = CanvasType::Islands;
  } else if (tab == kPlayTab && index == 1) {
    OpenPage(*profilesHomePanel, *profilesPanelGroup, 0, index);
    currentCanvas_ = CanvasType::Profiles;
  } else if (tab == kSettingsTab) {
    OpenSettingsPage(index);
    currentCanvas_ = CanvasType::Settings;
  } else if (tab == kControlsTab && (index == 0 || index == 1)) {
    OpenControlsPage(index);
    currentCanvas_ = index == 0 ? CanvasType::ControlsSettings : CanvasType::Controls;
  } else if (tab == kCreditsTab) {
    OpenPage(*creditsHomePanel, *creditsPanelGroup, index, index);
    currentCanvas_ = CanvasType::Credits;
  }
}

void CanvasManager::QuitGame(bool val) {
  // Keeps the key that answered the prompt from being read again by OnFrame, where Enter would
  // carry on from the splash at once.
  StartSequence(IgnoreInputCoroutine());
  if (val) {
    Singletons::SceneController::Instance()->ExitGame();
    return;
  }
  Play({&FeedbackManager::logoFlyDown, &FeedbackManager::quitFlyDown});
  currentCanvas_ = CanvasType::Splash;
}

// OnFrame returns early while the flag is set, so the trailer's timer pauses for that frame too.
Sequence CanvasManager::IgnoreInputCoroutine() {
  ignoreInput_ = true;
  co_await NextFrame();
  ignoreInput_ = false;
}

void CanvasManager::RunTrailer() {
  // The timer counts down from trailerDuration. With a duration of 60, keys count once it is below
  // 59.5, so the press that started the trailer doesn't end it.
  if (anyKeyInputAction.WasPerformedThisFrame() && trailerRepeatTimer_ < trailerDuration - kTrailerGrace) {
    StopTrailer();
    return;
  }
  trailerRepeatTimer_ -= Time::Delta();
  // Starts over when the time is up, so the trailer repeats until a key is pressed.
  if (trailerRepeatTimer_ <= 0) PlayTrailer();
}

// Each repeat passes through here as well and resets the saved look again.
void CanvasManager::PlayTrailer() {
  ResetSpiderCustomization();
  mainCanvas->SetActive(false);
  trailerRepeatTimer_ = trailerDuration;
  trailerImage->SetActive(true);
  StartTrailerPlayback(*trailerVideoPlayer);
  currentCanvas_ = CanvasType::Trailer;
}

// Undoes PlayTrailer except for the saved look, which stays reset. Hiding the image is also what
// stops OnFrame from running the timer.
void CanvasManager::StopTrailer() {
  trailerRepeatTimer_ = trailerDuration;
  trailerImage->SetActive(false);
  StopTrailerPlayback(*trailerVideoPlayer);
  mainCanvas->SetActive(true);
  currentCanvas_ = CanvasType::Main;
}

void CanvasManager::ResetSpiderCustomization() { Wardrobe::ResetSavedLook(); }

}  // namespace Scripts
