/*
 * Small components that tie a control's selection to activation, hovering and colour. Some select
 * or clear through the event system, and `ChangeTextOnSelect` only reacts to the selection. They
 * work independently of one another and keep no shared state beyond the event system's current
 * selection.
 */
#include "game/ui/selection_aids.h"

#include "engine/scene/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Scripts {

namespace UI {

ENGINE_TYPE(SelectOnEnable);

void SelectOnEnable::OnCreate() { selectable_ = Owner().Get<Selectable>(); }

Sequence SelectOnEnable::SelectCoroutine() {
  // The wait puts the selection after the frame in which the control was switched on.
  co_await NextFrame();
  selectable_->Select();
}

}  // namespace UI

ENGINE_TYPE(SelectOnHover);
ENGINE_TYPE(AutoDeselect);
ENGINE_TYPE(ChangeTextOnSelect);

void SelectOnHover::OnStart() { selectable_ = Owner().Get<Selectable>(); }

void SelectOnHover::Select() {
  // A control that is not interactable keeps the selection from moving to it.
  if (selectable_ && selectable_->IsInteractable()) selectable_->Select();
}

void SelectOnHover::OnDeselect() {
  // Makes the control drop its hover look even if the pointer still rests on it, as when the
  // selection moves on by keys.
  if (selectable_) selectable_->OnPointerExit({});
}

void AutoDeselect::OnStart() {
  EventTrigger* trigger = Owner().Get<EventTrigger>();
  // Adds the trigger when the object has none, so the component needs no setup beforehand.
  if (!trigger) trigger = &Owner().Add<EventTrigger>();
  trigger->onPointerEnter.Add(this, &AutoDeselect::Deselect);
  // Selection by other means than the pointer is cleared as well.
  trigger->onSelect.Add(this, &AutoDeselect::Deselect);
}

void AutoDeselect::Deselect() {
  if (EventSystem* system = EventSystem::Current()) system->SetSelected(nullptr);
}

void ChangeTextOnSelect::Describe(Type<ChangeTextOnSelect>& type) {
  type.Field("textActive", &ChangeTextOnSelect::textActive)
      .Field("textIdle", &ChangeTextOnSelect::textIdle)
      .Field("labels", &ChangeTextOnSelect::labels)
      .Field("images", &ChangeTextOnSelect::images);
}

void ChangeTextOnSelect::OnEnable() {
  // A control that is already selected keeps its colours, as painting it idle would contradict the
  // selection.
  if (EventSystem::CurrentSelection() != &Owner()) Paint(textIdle);
}

void ChangeTextOnSelect::Paint(Color color) {
  for (const Ref<Text>& label : labels) label->color = color;
  for (const Ref<Image>& image : images) image->color = color;
}

}  // namespace Scripts
