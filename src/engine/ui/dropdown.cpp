/*
 * Opens a copy of a list template on the canvas, fills it with a button for each option and closes
 * it on a choice, a dismissal or a cancel, or once the dropdown is disabled or locked. Both
 * setters clamp the value and refresh the caption; only SetValue raises the event. A non-null
 * list_ means open, and Close undoes what Open has hooked up.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input_module.h"

namespace Engine {

ENGINE_TYPE(DropdownList);
ENGINE_TYPE(Dropdown);

void DropdownList::Describe(Type<DropdownList>& type) {
  type.Field("panel", &DropdownList::panel)
      .Field("view", &DropdownList::view)
      .Field("itemTemplate", &DropdownList::itemTemplate);
}

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Inherit<Selectable>()
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::GetValue, &Dropdown::SetValue)
      .Field("captionText", &Dropdown::captionText)
      .Field("listTemplate", &Dropdown::listTemplate)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Property("IsOpen", &Dropdown::IsOpen);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With three options, 7 becomes 2. Without options the upper bound is -1, and the outer max
  // still yields 0, which std::clamp would not guarantee.
  value_ = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping, so asking for more than the last option while on it raises nothing.
  // Neither does a value set before creation.
  if (value_ != before && IsCreated()) onValueChanged.Raise(value_);
}

std::string Dropdown::Shown(size_t index) const {
  // Covers an empty option list, where value_ is 0 but there is no text.
  if (index >= options.size()) return "";
  return translate ? translate(options[index]) : options[index];
}

void Dropdown::RefreshShownValue() {
  if (captionText) captionText->SetText(Shown(value_));
}

void Dropdown::Open() {
  if (list_ || options.empty() || !IsInteractable()) return;
  // The last child of the canvas is drawn over everything and clipped by nothing.
  const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
  list_ = Instantiate(listTemplate->Owner(), &canvas->GetTransform()).Get<DropdownList>();
  list_->Owner().SetActive(true);
  list_->dismissed.Add(this, &Dropdown::Close);
  // Filled before it is placed, because PlacePanel limits the height by the content.
  const std::vector<Button*> items = AddItems();
  PlacePanel();
  // The options may have shrunk since the value was set, hence the limit. There is at least one
  // item, as Open returns early without options.
  items[std::min<size_t>(value_, items.size() - 1)]->Select();

  // Kept so that Close unhooks the same action even if another input module is current by then.
  cancel_ = UiInputModule::Current() ? UiInputModule::Current()->cancel : InputActionReference();
  if (cancel_) cancel_->intercepted.Add(this, &Dropdown::Close);
}

std::vector<Button*> Dropdown::AddItems() {
  std::vector<Button*> items;
  for (size_t i = 0; i < options.size(); ++i) {
    SceneObject& object = Instantiate(list_->itemTemplate->Owner(), &list_->view->content->GetTransform());
    object.SetName("Option " + std::to_string(i));
    object.SetActive(true);
    Ref<Text>(object.GetInChildren<Text>())->SetText(Shown(i));
    Button* item = object.Get<Button>();
    item->navigation = Navigation::Explicit;
    item->onClick.Add(this, [this, i] {
      // Closes first, so handlers of onValueChanged find the dropdown shut.
      Close();
      SetValue(static_cast<int>(i));
    });
    // Links neighbours both ways without wrapping: the first item has nothing above it and the
    // last nothing below.
    if (!items.empty()) {
      item->selectOnUp = items.back();
      items.back()->selectOnDown = item;
    }
    items.push_back(item);
  }
  return items;
}

void Dropdown::PlacePanel() {
  constexpr float kScreenMargin = 24;
  RectTransform& screen = RectTransform::Of(*list_);
  RectTransform& panel = *list_->panel;
  const Rect pixels =
      RectTransform::Of(captionText ? *captionText->GetTransform().Parent() : GetTransform()).ScreenRect();
  // Goes through screen pixels, since the caption's parent and the list may have different local
  // spaces.
  const Rect box{screen.ScreenToLocal(pixels.min), screen.ScreenToLocal(pixels.max)};
  const Vec2 size(box.Size().x, std::min(panel.SizeDelta().y, list_->view->content->Size().y));
  // The lowest centre that keeps the margin. With the screen's bottom at -300 and a height of 200
  // it is -176, so a panel that would be centred at -200 moves up by 24.
  const float lowest = screen.LocalRect().min.y + kScreenMargin + size.y / 2;
  panel.SetSizeDelta(size);
  panel.SetAnchoredPosition({box.Center().x, std::max(box.max.y - size.y / 2, lowest)});
}

void Dropdown::Close() {
  if (cancel_) cancel_->intercepted.Remove(this);
  if (!list_) return;
  // Emptied before the object is deactivated, so a nested call to Close finds nothing left to do.
  SceneObject& object = std::exchange(list_, nullptr)->Owner();
  object.SetActive(false);
  Destroy(&object);
  // Hands the selection back, except when closing because the dropdown was disabled or locked.
  if (IsRunning() && IsInteractable()) Select();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::OnLateFrame() {
  Selectable::OnLateFrame();
  if (list_ && !IsInteractable()) Close();
  SceneObject* selected = EventSystem::CurrentSelection();
  // Goes on only when the selection has changed since the last look, so the list can be scrolled
  // freely while it stays the same.
  if (!list_ || !selected || std::exchange(revealed_, selected).Get() == selected) return;
  if (selected->Parent() == &list_->view->content->Owner())
    list_->view->Reveal(*selected->Get<RectTransform>());
}

}  // namespace Engine
