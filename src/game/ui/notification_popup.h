#pragma once

#include "game/core/script.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Scripts::UI {

/// Announces one thing at a time; a new notice replaces the one that is shown. While a menu of the level is
/// open, a notice waits hidden, and shows its full time after.
class NotificationPopup : public Component {
 public:
  static void Describe(Type<NotificationPopup>& type);

  /// `newImage` is a template, and is copied.
  void ShowNotification(const std::string& newTitle, const std::string& newMessage, SceneObject* newImage,
                        float displayTime, bool showTitle, bool showImage);
  void ShowNotification(const std::string& newMessage) {
    ShowNotification("", newMessage, nullptr, 1.5f, false, false);
  }
  void HideNotification();

  Ref<SceneObject> popup;
  Ref<Text> title;
  Ref<Transform> image;  ///< Holds the picture.
  Ref<Text> message;

 private:
  void OnStart() override { popup->SetActive(false); }
  void OnFrame() override;
  void Pop();
  void WaitBehindMenu();
  /// Tells the player, one notice at a time, when settings are not being saved or a save file was set aside.
  void ReportSaveTroubles();

  std::optional<float> displayTimer_;  ///< Empty once it is on its way out.
  float displayTime_ = 0;              ///< Seconds of the last notice.
  bool waiting_ = false;               ///< For a menu to close.
  unsigned saveTroubles_ = 0;          ///< Not yet told.
};

}  // namespace Scripts::UI
