/*
 * Adds an input module with the configured submit and cancel actions on creation, then disables it
 * one frame later and enables it after another.
 */
#include "game/input/event_system_fix.h"

#include "engine/scene/type.h"

namespace Scripts::UI {

ENGINE_TYPE(EventSystemFix);

void EventSystemFix::Describe(Type<EventSystemFix>& type) {
  type.Field("submit", &EventSystemFix::submit).Field("cancel", &EventSystemFix::cancel);
}

Sequence EventSystemFix::RenewModuleCoroutine() {
  module_ = Owner().Add<UiInputModule>([this](UiInputModule& module) {
    module.submit = submit;
    module.cancel = cancel;
  });
  co_await NextFrame();
  module_->SetEnabled(false);
  // Without this wait, off and on would fall in the same frame.
  co_await NextFrame();
  module_->SetEnabled(true);
}

}  // namespace Scripts::UI
