/*
 * Changes scenes in two steps joined by `sceneToLoad_`. `LoadScene` notes the target and starts
 * the fade-out; `FadeOutFinished` then resets the quests, loads the scene, clears leftover sound
 * and fades in. A filled `sceneToLoad_` means that a change is under way, so `FadeOutFinished`
 * must run to empty it before another fade can start.
 */
#include "game/core/scene_controller.h"

#include "engine/audio/sound_bus.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/quest_tracker_panel.h"
#include "engine/input/input_prompts.h"
#include "engine/scene/type.h"
#include "game/audio/music_controller.h"
#include "game/core/fade_animation.h"

namespace Scripts::Singletons {

ENGINE_TYPE(SceneController);

void SceneController::Describe(Type<SceneController>& type) {
  using Self = SceneController;
  type.Inherit<Singleton>()
      .Field("fadeAnimation", &Self::fadeAnimation)
      .Property("LastScene", &Self::LastScene)
      .Operation("LoadScene", [](Self& self, const std::string& name) { self.LoadScene(name); })
      .Operation("LoadScene", [](Self& self, const std::string& name,
                                 const std::string& label) { self.LoadScene(name, label); })
      .Operation("RestartScene", &Self::RestartScene)
      .Operation("ExitGame", &Self::ExitGame)
      .Operation("FadeOutFinished", &Self::FadeOutFinished)
      .Operation("StartFadeInAnimation", &Self::StartFadeInAnimation);
}

void SceneController::OnCreate() {
  Singleton::OnCreate();
  // A duplicate gets here too, already marked for destruction by the base, and must not set up the
  // input again.
  if (IsInstance()) InputPrompts::Get().InitializePlayerInput();
}

void SceneController::LoadScene(const std::string& sceneName) {
  // Checked here as well as in the overload, or a wrong name would silence the music and then load
  // nothing.
  if (World::Current().HasScene(sceneName)) {
    MusicController::Instance()->BusList().music->StopAllEvents(StopMode::FadeOut);
  }
  LoadScene(sceneName, "");
}

void SceneController::LoadScene(const std::string& sceneName, const std::string& sceneLabel) {
  if (!World::Current().HasScene(sceneName)) {
    LogError("There is no scene named \"{}\" to load.", sceneName);
    return;
  }
  Time::SetScale(1);
  // The old scene is still loaded during the fade, so a second request stores the same name here.
  // That request does replace the target: asking for A and then B fades once and loads B.
  lastScene_ = World::Current().SceneName();
  fadeAnimation->SetLabel(sceneLabel);
  // A second press during the fade must not start it over.
  if (std::exchange(sceneToLoad_, sceneName).empty()) fadeAnimation->StartFadeOutAnimation();
}

void SceneController::ExitGame() {
  MusicController::Instance()->StopMusic();
  MusicController::Instance()->Pause();
  World::Current().Quit();
}

void SceneController::FadeOutFinished() {
  if (auto* tracker = World::Current().FindFirst<QuestTrackerPanel>(Search::All)) {
    // Reads the target before the `exchange` below empties it. The match is case-sensitive, and
    // the tracker is switched off for names without "Level".
    tracker->Owner().SetActive(sceneToLoad_.find("Level") != std::string::npos);
  }
  ResetQuests();
  World::Current().LoadScene(std::exchange(sceneToLoad_, ""));
  // The old scene ran on behind the fade: a pause or a respawn there must not freeze the new one.
  Time::SetScale(1);

  MusicController& music = *MusicController::Instance();
  music.BusList().soundGame->StopAllEvents(StopMode::Immediate);
  music.Continue();
  music.StopUnderwater();
  music.SetTempleParameter(0);
  StartFadeInAnimation();
}

// Only active and succeeded quests are set back one by one.
void SceneController::ResetQuests() const {
  DialogueSystem& dialogue = DialogueSystem::Get();
  for (const QuestState state : {QuestState::Active, QuestState::Success}) {
    for (const std::string& quest : dialogue.Quests().Names()) {
      if (dialogue.Quests().State(quest) == state) dialogue.Quests().SetState(quest, QuestState::Unassigned);
    }
  }
  dialogue.UpdateTracker();
  dialogue.ResetDatabase();
}

void SceneController::StartFadeInAnimation() { fadeAnimation->StartFadeInAnimation(); }

}  // namespace Scripts::Singletons
