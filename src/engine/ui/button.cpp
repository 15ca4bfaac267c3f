/*
 * A pointer click and a submit both end in `Click`, whose check alone decides whether `onClick` is
 * raised.
 */
#include "engine/ui/button.h"

#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(Button);

void Button::Describe(Type<Button>& type) {
  type.Inherit<Selectable>().Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

void Button::Click() {
  if (IsRunning() && IsInteractable()) onClick.Raise();
}

void Button::OnSubmit() {
  if (IsInteractable()) Bounce();
  Click();
}

}  // namespace Engine
