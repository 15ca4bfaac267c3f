/*
 * Turns pointer, navigation and selection state into a look that eases towards its goal on every
 * late frame. Hover and press are flags of its own, while selection is asked of the event system,
 * so two controls can't both believe they are selected. Enabling enters the control in the canvas
 * system's list and disabling takes it out. A subclass that overrides these callbacks has to call
 * the ones here, or it loses the list entry or the animation.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/motion.h"
#include "engine/ui/navigation.h"

namespace Engine {

ENGINE_TYPE(Selectable);

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable)
      .Field("navigation", &Selectable::navigation)
      .Field("selectOnLeft", &Selectable::selectOnLeft)
      .Field("selectOnUp", &Selectable::selectOnUp)
      .Field("selectOnRight", &Selectable::selectOnRight)
      .Field("selectOnDown", &Selectable::selectOnDown)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("selectedColor", &Selectable::selectedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("selectionMark", &Selectable::selectionMark)
      .Field("swell", &Selectable::swell)
      .Property("IsSelected", &Selectable::IsSelected)
      .Operation("Select", &Selectable::Select);
}

// Climbs from its own object to the root, and a single locked group on the way outweighs the
// control's own flag.
bool Selectable::IsInteractable() const {
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

bool Selectable::IsSelected() const { return EventSystem::CurrentSelection() == &Owner(); }

void Selectable::Select() {
  if (EventSystem* system = EventSystem::Current()) system->SetSelected(&Owner());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  // Selects on the press already, without waiting for the release.
  if (navigation != Navigation::None) Select();
}

void Selectable::OnNavigate(NavigationDirection direction) {
  if (!IsInteractable()) return;
  if (Selectable* neighbour = FindNeighbour(*this, direction)) neighbour->Select();
}

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = Owner().Get<Graphic>();
}

void Selectable::OnEnable() {
  CanvasSystem::Get().selectables.push_back(this);
  // Sets the tint at once, so a control that appears doesn't fade in from an old state.
  if (targetGraphic) targetGraphic->tint = StateColor();
}

void Selectable::OnDisable() {
  // The list holds plain pointers, so an entry must not outlive the enabled control.
  std::erase(CanvasSystem::Get().selectables, this);
  // The exit or release may come while it is disabled; without this it could return looking
  // hovered or pressed.
  hovered_ = pressed_ = false;
}

// Only its own flag greys it out: a page that is locked while it flies away keeps its look.
Color Selectable::StateColor() const {
  // The order is the precedence: a press usually selects as well, so the pressed colour has to be
  // tested before the selected one.
  if (!interactable) return disabledColor;
  if (pressed_) return pressedColor;
  if (IsSelected()) return selectedColor;
  return hovered_ ? highlightedColor : normalColor;
}

void Selectable::OnLateFrame() {
  if (targetGraphic) targetGraphic->tint = Lerp(targetGraphic->tint, StateColor(), EaseShare());
  if (selectionMark) selectionMark->SetActive(IsSelected());
  // Without a swell the local scale is left alone, free for others to set.
  if (swell == 0) return;
  // With a swell of 0.05 the scale tends to 1.05 while selected or hovered, to 0.95 while pressed,
  // and to 1 otherwise. `Bounce` kicks the speed of the same spring, so a key press dips and
  // recovers without touching the target.
  const float target = pressed_ ? -1.0f : interactable && (hovered_ || IsSelected()) ? 1.0f : 0.0f;
  if (StepSpring(spring_, springSpeed_, target)) GetTransform().SetLocalScale(Vec3(1 + swell * spring_));
}

}  // namespace Engine
