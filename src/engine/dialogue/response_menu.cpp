/*
 * Turns responses into copies of a template button, links them in a ring for navigation and passes
 * the chosen index to the dialogue system. `buttons_` holds those on offer; while it is empty,
 * OnFrame leaves the selection alone.
 */
#include "engine/dialogue/response_menu.h"

#include <fmt/format.h>

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace Engine {

ENGINE_TYPE(ResponseMenu);

void ResponseMenu::Describe(Type<ResponseMenu>& type) {
  type.Field("buttonTemplate", &ResponseMenu::buttonTemplate);
}

void ResponseMenu::Show(const std::vector<std::string>& responses) {
  Hide();
  for (int index = 0; const std::string& response : responses) {
    SceneObject& copy = Instantiate(*buttonTemplate, buttonTemplate->GetTransform().Parent());
    copy.SetName(fmt::format("Response {}", index + 1));
    Ref<Text>(copy.GetInChildren<Text>(Search::All))->SetText(response);
    // The index is captured by value and counts from 0, unlike the object's name: "Response 3"
    // calls Choose(2).
    buttons_.emplace_back(copy.Get<Button>())->onClick.Add(this, [index] {
      DialogueSystem::Get().Choose(index);
    });
    copy.SetActive(true);
    ++index;
  }
  // A second pass, because each button needs its successor to exist. Of three buttons, the last
  // has (2 + 1) % 3 = 0 below it, and the first gets the last above it. A single button links to
  // itself.
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->navigation = Selectable::Navigation::Explicit;
    buttons_[i]->selectOnDown = buttons_[(i + 1) % buttons_.size()];
    buttons_[i]->selectOnDown->selectOnUp = buttons_[i];
  }
  Owner().SetActive(true);
  if (!buttons_.empty()) buttons_.front()->Select();
}

void ResponseMenu::Hide() {
  // The list is emptied before any button is deactivated. Deactivating hides the buttons at once,
  // whenever Destroy takes effect.
  for (const auto& button : std::exchange(buttons_, {})) {
    button->Owner().SetActive(false);
    Destroy(&button->Owner());
  }
  Owner().SetActive(false);
}

void ResponseMenu::OnFrame() {
  // After a click beside the menu, a gamepad must still be able to answer.
  const SceneObject* selection = EventSystem::CurrentSelection();
  if (!buttons_.empty() && (!selection || !selection->IsActive())) buttons_.front()->Select();
}

}  // namespace Engine
