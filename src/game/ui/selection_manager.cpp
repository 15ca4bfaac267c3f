/*
 * Selects a control when a page is entered and remembers the last one for the next visit.
 * `Deselect` and `OnDisable` store the current selection in `lastSelection_`, and `Select` or
 * `UpdateSelection` restore it, falling back to `initialSelection`. `firstLoad_`, set by `Reset`,
 * makes the next `Select` ignore the memory once.
 */
#include "game/ui/selection_manager.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"

namespace Scripts {

ENGINE_TYPE(SelectionManager);

void SelectionManager::Describe(Type<SelectionManager>& type) {
  type.Field("initialSelection", &SelectionManager::initialSelection)
      .Field("alwaysSelectOnEnable", &SelectionManager::alwaysSelectOnEnable)
      .Operation("Select", &SelectionManager::Select)
      .Operation("Deselect", &SelectionManager::Deselect)
      .Operation("UpdateSelection", &SelectionManager::UpdateSelection)
      .Operation("Reset", &SelectionManager::Reset);
}

void SelectionManager::Select() {
  // The remembered control counts only while its object is active, so a row hidden since the last
  // visit gives way to `initialSelection`.
  const bool remembers =
      lastSelection_ && lastSelection_->Owner().IsActive() && !alwaysSelectOnEnable && !firstLoad_;
  (remembers ? lastSelection_ : initialSelection)->Select();
  firstLoad_ = false;
}

// A page may hide the selected row, when it is for a device that the player has just put down.
void SelectionManager::OnFrame() {
  const SceneObject* selected = EventSystem::CurrentSelection();
  // Limited to objects within this one, so that a page leaves selections elsewhere alone.
  if (selected && !selected->IsActive() && selected->GetTransform().IsWithin(GetTransform())) Select();
}

// A window is simply switched off, with no animation that could call `Deselect`.
void SelectionManager::OnDisable() {
  const SceneObject* selected = EventSystem::CurrentSelection();
  if (selected && selected->GetTransform().IsWithin(GetTransform()))
    lastSelection_ = selected->Get<Selectable>();
}

void SelectionManager::Deselect() {
  const SceneObject* selected = EventSystem::CurrentSelection();
  if (!selected) return;
  lastSelection_ = selected->Get<Selectable>();
  EventSystem::Current()->SetSelected(nullptr);
}

void SelectionManager::UpdateSelection() {
  Selectable* hovered = IsPointerOverUIElement();
  // A hovered control that is already the remembered one needs no switch and is selected by the
  // last line instead.
  if (hovered && hovered != lastSelection_.Get()) {
    Deselect();
    hovered->Select();
    // Must come after `Deselect`, which stores the control being left in the same field.
    lastSelection_ = hovered;
    return;
  }
  // Reads and clears the flag in one step, so the memory is replaced only once after a `Reset`.
  if (std::exchange(firstLoad_, false)) lastSelection_ = initialSelection;
  (lastSelection_ ? lastSelection_ : initialSelection)->Select();
}

Selectable* SelectionManager::IsPointerOverUIElement() {
  // Clears the hover look of the remembered control, so calling this changes state even when it
  // finds nothing.
  if (lastSelection_) lastSelection_->OnPointerExit({});
  for (const SceneObject* hit : GetEventSystemRaycastResults()) {
    // The ray may hit a label or picture inside a control, hence the search through the parents.
    // Controls with navigation `None` are passed over and the next hit is tried.
    Selectable* control = hit->GetInParents<Selectable>();
    if (control && control->navigation != Selectable::Navigation::None) return control;
  }
  return nullptr;
}

std::vector<SceneObject*> SelectionManager::GetEventSystemRaycastResults() {
  const std::optional<Vec2> mouse = Input::Get().MousePosition();
  // Without a mouse position there are no hits, so `IsPointerOverUIElement` returns null and the
  // remembered control is used.
  return mouse ? EventSystem::RaycastAll(*mouse) : std::vector<SceneObject*>();
}

}  // namespace Scripts
