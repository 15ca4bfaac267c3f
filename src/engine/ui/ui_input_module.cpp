/*
 * Feeds the frame's raw input events to one tracker per pointer, then turns the move, submit and
 * cancel actions into calls on the selected UI object. Process runs in the world's Interface phase
 * while the module is enabled, pointers first and navigation second. Modules that are not the
 * current one drop their pointers instead. The move subscription gathers pushes between two runs,
 * and each run clears them at its end.
 */
#include "engine/ui/ui_input_module.h"

#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/navigation.h"

namespace Engine {

ENGINE_TYPE(UiInputModule);

namespace {

std::optional<NavigationDirection> DirectionOf(Vec2 push) {
  // Pushes shorter than half of the full range count as no direction, which keeps a slightly
  // tilted stick from navigating.
  if (glm::length(push) < 0.5f) return std::nullopt;
  // An exact diagonal goes to the vertical: (0.6, 0.6) has equal parts, fails this test and
  // becomes Up.
  if (std::abs(push.x) > std::abs(push.y))
    return push.x > 0 ? NavigationDirection::Right : NavigationDirection::Left;
  return push.y > 0 ? NavigationDirection::Up : NavigationDirection::Down;
}

void DefaultTo(InputActionReference& action, const char* path) {
  // A path that the input system does not know leaves the reference unset.
  if (!action && Input::Get().FindAction(path)) action = InputActionReference(path);
}

}  // namespace

void UiInputModule::Describe(Type<UiInputModule>& type) {
  type.Field("move", &UiInputModule::move)
      .Field("submit", &UiInputModule::submit)
      .Field("cancel", &UiInputModule::cancel)
      .Field("repeatDelay", &UiInputModule::repeatDelay)
      .Field("repeatInterval", &UiInputModule::repeatInterval);
}

UiInputModule* UiInputModule::Current() {
  const EventSystem* system = EventSystem::Current();
  if (!system) return nullptr;
  UiInputModule* last = nullptr;
  for (UiInputModule* module : system->Owner().GetAll<UiInputModule>()) {
    if (module->IsRunning()) last = module;
  }
  return last;
}

void UiInputModule::OnCreate() {
  DefaultTo(move, "UI/Navigate");
  DefaultTo(submit, "UI/Submit");
  DefaultTo(cancel, "UI/Back");
}

void UiInputModule::OnEnable() {
  World::Current().At(Phase::Interface).Add(this, &UiInputModule::Process);
  move.Subscribe(this, [this](const InputContext& context) {
    if (LengthSquared(context.value) > LengthSquared(pushed_)) pushed_ = context.value;
  });
}

void UiInputModule::OnDisable() {
  World::Current().At(Phase::Interface).Remove(this);
  move.Unsubscribe(this);
  CancelPointers();
}

void UiInputModule::Process() {
  if (Current() == this) ProcessPointers();
  // Asked again because a pointer handler may have disabled this module or changed the event
  // system during ProcessPointers. In that case the trackers it put back are cancelled here.
  if (Current() == this) {
    ProcessNavigation();
  } else {
    CancelPointers();
  }
  pushed_ = Vec2(0);
}

void UiInputModule::ProcessPointers() {
  using Kind = InputEvent::Kind;
  // A handler may switch this module off, which must not pull the pointers away under it.
  std::map<int, PointerTracker> pointers = std::exchange(pointers_, {});
  const bool mouseIsBusy = Input::Get().IsRebinding();

  for (const InputEvent& event : World::Current().Get<EventPump>().Events()) {
    const int id = event.pointerId;
    const auto pointer = [&]() -> PointerTracker& { return pointers.try_emplace(id, id).first->second; };
    if (event.kind == Kind::FocusLost) {
      for (auto& [anyId, tracker] : pointers) tracker.Cancel();
      pointers.clear();
    } else if (event.kind == Kind::PointerUp) {
      // Releases are handled ahead of the rebinding check, so a mouse button that went down before
      // rebinding began still comes up.
      pointer().Release(event.value);
      // A finger's tracker ends with its touch, while the mouse still has a position after its
      // button is up and keeps its tracker.
      if (id != kMousePointer) pointers.erase(id);
    } else if (mouseIsBusy && id == kMousePointer) {
      continue;
    } else if (event.kind == Kind::PointerDown) {
      pointer().Press(event.value);
    } else if (event.kind == Kind::PointerMove) {
      pointer().Move(event.value);
    } else if (event.kind == Kind::Control && event.control.name == "scroll/y") {
      pointer().Wheel(event.value.x);
    }
  }
  pointers_ = std::move(pointers);
}

void UiInputModule::CancelPointers() {
  // The map is emptied before the trackers are cancelled, so a handler that gets back here finds
  // nothing to cancel twice.
  for (auto& [id, tracker] : std::exchange(pointers_, {})) tracker.Cancel();
}

std::optional<NavigationDirection> UiInputModule::NextStep() {
  const std::optional<NavigationDirection> now = DirectionOf(move.ReadVector());
  const std::optional<NavigationDirection> before = std::exchange(held_, now);
  // A tap that began and ended between two frames reads as no direction now, but its furthest push
  // still gives one step.
  const std::optional<NavigationDirection> step = now ? now : DirectionOf(pushed_);
  // In the frame of a release, pushed_ may still hold the old direction; it equals the one held
  // before, and the missing current direction stops a second step.
  if (step == before && (!now || Time::UnscaledNow() < nextRepeat_)) return std::nullopt;
  // With the defaults, a direction held from time 0 steps at 0, at about 0.4 seconds and then
  // about every 0.11 seconds, rounded up to whole frames.
  nextRepeat_ = Time::UnscaledNow() + (step == before ? repeatInterval : repeatDelay);
  return step;
}

void UiInputModule::ProcessNavigation() {
  if (const std::optional<NavigationDirection> step = NextStep()) {
    SceneObject* selected = EventSystem::CurrentSelection();
    if (selected && selected->IsActive()) {
      Notify(selected, &SelectionHandler::OnNavigate, *step);
    } else if (Selectable* first = FindFirstSelectable()) {
      first->Select();
    }
  }
  // The selection is read again, so a submit in the same frame as a step goes to the newly
  // selected object.
  if (submit.WasPerformedThisFrame()) Notify(EventSystem::CurrentSelection(), &SelectionHandler::OnSubmit);
  if (cancel.WasPerformedThisFrame()) Notify(EventSystem::CurrentSelection(), &SelectionHandler::OnCancel);
}

}  // namespace Engine
