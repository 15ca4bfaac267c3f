/*
 * Watches the UI selection every frame and scrolls the view when a direct child of its content
 * becomes selected.
 */
#include "game/input/controller_scroll.h"

#include "engine/scene/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"

namespace Scripts {

ENGINE_TYPE(ControllerScroll);

void ControllerScroll::OnStart() { view_ = Owner().Get<ScrollView>(); }

void ControllerScroll::OnFrame() {
  SceneObject* selected = EventSystem::CurrentSelection();
  // Selections outside the list leave lastSelected_ alone, so coming back to the same entry does
  // not scroll again.
  if (!selected || selected == lastSelected_.Get() || selected->Parent() != &view_->content->Owner()) return;
  view_->Reveal(RectTransform::Of(selected->GetTransform()));
  lastSelected_ = selected;
}

}  // namespace Scripts
