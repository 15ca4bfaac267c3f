/*
 * Shows short notices on a single popup. ShowNotification fills in the texts and picture, then
 * either pops the panel up or marks it as waiting while a level menu is open. OnFrame drives the
 * rest: it hides the notice behind menus, brings it back, counts its time down, and reports save
 * troubles when no notice is being timed.
 */
#include "game/ui/notification_popup.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type.h"
#include "engine/storage/stores.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/ui/menu_text.h"

namespace Scripts::UI {
namespace {

/// A level's menus cover the top of the screen, where a notice stands.
bool UnderAMenu() {
  // Where there is no game controller, no menu counts as open.
  const Singletons::GameController* game = Singletons::GameController::Instance();
  return game && game->ActiveMenuWindow() != General::MenuWindow::None;
}

}  // namespace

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
  // A shrink still running from HideNotification would otherwise go on and switch the new notice
  // off.
  Tweens::Kill(&panel);
  title->Owner().SetActive(showTitle);
  title->SetText(newTitle);
  if (showImage) {
    // Walks a copy of the list, since destroying a child changes the original.
    for (Transform* old : std::vector(image->Children())) DestroyNow(&old->Owner());
    if (newImage) Instantiate(*newImage, image).SetActive(true);
  }
  image->Owner().SetActive(showImage);
  message->SetText(newMessage);
  displayTime_ = displayTime;
  if (UnderAMenu()) {
    popup->SetActive(false);
    waiting_ = true;
  } else {
    Pop();
  }
}

void NotificationPopup::Pop() {
  Transform& panel = popup->GetTransform();
  waiting_ = false;
  // Starts from the full time: a 5 second notice covered after 3 seconds shows for 5 again.
  displayTimer_ = displayTime_;
  popup->SetActive(true);
  // A killed shrink or punch may have left any scale behind.
  panel.SetLocalScale(Vec3(1));
  Tweens::PunchScale(panel, Vec3(0.5f), 0.4f, 7, 0.8f);
}

// Behind a menu the player could not read it, so it starts its time again once the menu is gone.
void NotificationPopup::WaitBehindMenu() {
  // Already hidden, so waiting_ is kept as ShowNotification set it; the timer may be empty then.
  if (!popup->ActiveSelf()) return;
  Tweens::Kill(&popup->GetTransform());
  popup->SetActive(false);
  // A notice that was already shrinking has no timer, so it stays hidden and does not return.
  waiting_ = displayTimer_.has_value();
}

void NotificationPopup::OnFrame() {
  if (UnderAMenu()) return WaitBehindMenu();
  if (waiting_) Pop();
  // Comes after Pop, so a waiting notice is not overwritten. The timer is tested again below
  // because this call may have started one.
  if (!displayTimer_) ReportSaveTroubles();
  if (!displayTimer_) return;
  *displayTimer_ -= Time::Delta();
  if (*displayTimer_ <= 0) HideNotification();
}

void NotificationPopup::ReportSaveTroubles() {
  World& world = World::Current();
  // Merged into what is still untold. With two troubles, one shows for 5 seconds and the other
  // follows once the timer is empty.
  saveTroubles_ |= world.Get<SaveStore>().TakeTroubles() | world.Get<Preferences>().TakeTroubles();
  using enum KeyValueFile::Trouble;
  for (const auto& [trouble, field] :
       {std::pair(kUnreadable, "save file unreadable"), std::pair(kSetAside, "save file set aside"),
        std::pair(kUnwritable, "saves folder unwritable"), std::pair(kLocked, "saves folder held")}) {
    if (!(saveTroubles_ & trouble)) continue;
    // Cleared before the notice, so each report is told once.
    saveTroubles_ &= ~trouble;
    ShowNotification("", MenuText(field), nullptr, 5, false, false);
    return;
  }
}

void NotificationPopup::HideNotification() {
  // Emptied at once rather than after the shrink, so OnFrame does not start the shrink again each
  // frame.
  displayTimer_.reset();
  Tweens::Scale(popup->GetTransform(), Vec3(0), 0.2f).OnComplete(this, [this] { popup->SetActive(false); });
}

}  // namespace Scripts::UI
