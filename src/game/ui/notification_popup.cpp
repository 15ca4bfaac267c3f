#include "game/ui/notification_popup.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace Scripts::UI {

ENGINE_TYPE(NotificationPopup);

void NotificationPopup::Describe(Type<NotificationPopup>& type) {
  type.Field("popup", &NotificationPopup::popup)
      .Field("title", &NotificationPopup::title)
      .Field("image", &NotificationPopup::image)
      .Field("message", &NotificationPopup::message)
      .Operation("HideNotification", &NotificationPopup::HideNotification)
      .Operation("ShowNotification",
                 [](NotificationPopup& self, const std::string& text) { self.ShowNotification(text); });
}

void NotificationPopup::ShowNotification(const std::string& newTitle, const std::string& newMessage,
                                         SceneObject* newImage, float displayTime, bool showTitle,
                                         bool showImage) {
  Transform& panel = popup->GetTransform();
  Tweens::Kill(&panel);
  title->Owner().SetActive(showTitle);
  title->SetText(newTitle);
  if (showImage) {
    for (Transform* old : std::vector(image->Children())) DestroyNow(&old->Owner());
    if (newImage) Instantiate(*newImage, image).SetActive(true);
  }
  image->Owner().SetActive(showImage);
  message->SetText(newMessage);
  displayTimer_ = displayTime;
  popup->SetActive(true);
  panel.SetLocalScale(Vec3(1));
  Tweens::PunchScale(panel, Vec3(0.5f), 0.4f, 7, 0.8f);
}

void NotificationPopup::OnFrame() {
  if (!displayTimer_) return;
  *displayTimer_ -= Time::Delta();
  if (*displayTimer_ <= 0) HideNotification();
}

void NotificationPopup::HideNotification() {
  displayTimer_.reset();
  Tweens::Scale(popup->GetTransform(), Vec3(0), 0.2f).OnComplete(this, [this] { popup->SetActive(false); });
}

}  // namespace Scripts::UI
