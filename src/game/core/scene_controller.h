#pragma once

#include "game/core/singleton.h"

namespace Scripts::General {
class FadeAnimation;
}

namespace Scripts::Singletons {

/// Changes scenes behind a fade, and resets the quests on the way.
class SceneController : public Singleton<SceneController> {
 public:
  static void Describe(Type<SceneController>& type);

  /// The scene that was left last; empty on a first start.
  const std::string& LastScene() const { return lastScene_; }

  /// The music fades out. A scene that doesn't exist logs an error and changes nothing.
  void LoadScene(const std::string& sceneName);
  /// The music goes on until the new scene starts its own.
  void LoadScene(const std::string& sceneName, const std::string& sceneLabel);
  void RestartScene() { LoadScene(World::Current().SceneName()); }
  void ExitGame();

  void FadeOutFinished();
  void StartFadeInAnimation();

  Ref<General::FadeAnimation> fadeAnimation;

 private:
  void OnCreate() override;
  void ResetQuests() const;

  std::string sceneToLoad_;
  std::string lastScene_;
};

}  // namespace Scripts::Singletons
