/*
 * Runs one row of a key binding page: it shows the binding of an action, replaces it with the next
 * control pressed, or resets it. StartRebinding hands the wait to Input, which reports back
 * through the completed, cancelled and refused callbacks. While waiting_ is set, the action is
 * disabled and the display keeps its prompt. After a change or a reset, the row raises
 * onRebindOperationCompleted_, and listening rows give up a binding that now collides, before the
 * new bindings are announced for redrawing.
 */
#include "game/input/rebind_input_action.h"

#include "engine/input/input.h"
#include "engine/input/input_prompts.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/ui/canvas_manager.h"
#include "game/ui/menu_text.h"
#include "game/ui/pause_menu_manager.h"

namespace Scripts {

ENGINE_TYPE(RebindInputAction);

void RebindInputAction::Describe(Type<RebindInputAction>& type) {
  type.Field("mAction", &RebindInputAction::mAction)
      .Field("editInputAction", &RebindInputAction::editInputAction)
      .Field("resetInputAction", &RebindInputAction::resetInputAction)
      .Field("closeInputAction", &RebindInputAction::closeInputAction)
      .Field("bindingNameDisplayText", &RebindInputAction::bindingNameDisplayText)
      .Field("mBindingType", &RebindInputAction::mBindingType)
      .Field("manager", &RebindInputAction::manager)
      .Field("pauseMenuManager", &RebindInputAction::pauseMenuManager)
      .Field("canBeRebound", &RebindInputAction::canBeRebound);
}

void RebindInputAction::SetActionReference(const InputActionReference& action) {
  mAction = action;
  UpdateBindingDisplay();
}

void RebindInputAction::SetBindingType(BindingType type) {
  mBindingType = type;
  UpdateBindingDisplay();
}

void RebindInputAction::OnCreate() {
  onRebindOperationCompleted_.Add(this, &RebindInputAction::RemoveDuplicatesOf);
  UpdateBindingDisplay();
}

void RebindInputAction::OnEnable() {
  shownInFrame_ = Time::FrameCount();
  UpdateBindingDisplay();
  InputPrompts::Get().controlSchemeChanged.Add(this, &RebindInputAction::UpdateBindingDisplay);
  InputPrompts::Get().bindingsChanged.Add(this, &RebindInputAction::UpdateBindingDisplay);
}

void RebindInputAction::OnDisable() {
  InputPrompts::Get().controlSchemeChanged.Remove(this);
  InputPrompts::Get().bindingsChanged.Remove(this);
  // Nobody could see that it still waits, with its action and the back button dead.
  if (waiting_) Input::Get().CancelRebinding();
}

void RebindInputAction::UpdateBindingDisplay() {
  // A change of scheme or bindings during the wait must not overwrite the prompt.
  if (waiting_) return;
  const InputPrompts& prompts = InputPrompts::Get();
  std::string name = mAction->Path();
  // A composite action has several parts, and the row shows one of them. The part's name is added
  // in lower case, so a part called Up on "Player/Move" would give "Player/Move/up".
  if (prompts.IsComposite(*mAction)) {
    name += '/';
    for (char letter : EnumName(mBindingType)) name += static_cast<char>(std::tolower(letter));
  }
  const std::string tag = prompts.SpriteTags(name);
  // A tag with an empty sprite name has no picture to show, so words take its place.
  bindingNameDisplayText->SetText(tag.find("name=\"\"") != std::string::npos ? MenuText("missing binding")
                                                                             : tag);
}

void RebindInputAction::OnFrame() {
  // Only the selected row listens, or one press would start every row on the page.
  if (!canBeRebound || EventSystem::CurrentSelection() != &Owner()) return;
  if (Time::FrameCount() == shownInFrame_)
    return;  // The press that opened the page is not meant for its first row.
  if (editInputAction.WasPerformedThisFrame()) StartRebinding();
  if (resetInputAction.WasPerformedThisFrame()) ResetBinding();
}

void RebindInputAction::StartRebinding() {
  // Must come before the state below is set. An earlier wait ends through RebindCancelled, which
  // clears the rebinding flag and would otherwise undo what this call sets.
  Input::Get().CancelRebinding();
  const InputPrompts& prompts = InputPrompts::Get();
  const std::vector<size_t> indices = prompts.BindingIndices(*mAction, mBindingType);
  // Without a matching binding the row leaves before anything has changed, so nothing needs
  // restoring.
  if (indices.empty()) return;

  waiting_ = true;
  SetIsRebinding(true);
  bindingNameDisplayText->SetText(MenuText("<color=#FFFFFF>waiting for input"));
  // Keeps the pressed control from also triggering the action. Completion and cancellation both
  // enable it again.
  mAction->Disable();

  // Mouse movement would otherwise be taken as the answer straight away.
  std::vector<std::string> excluded{"<Mouse>/position", "<Mouse>/delta", "<Gamepad>/Start"};
  // Only the devices of the active scheme may answer, so a keyboard binding does not end up on a
  // gamepad control or the reverse.
  if (prompts.ActiveScheme() == Scheme::Gamepad) {
    excluded.insert(excluded.end(), {"<Keyboard>", "<Mouse>"});
  } else {
    excluded.emplace_back("<Gamepad>");
  }
  std::vector<Ref<InputAction>> keptBy;
  if (closeInputAction) keptBy.emplace_back(*closeInputAction);
  // Only the first matching binding is replaced. The callbacks hold this row's address, so the
  // wait must not outlast the row; OnDisable cancels it.
  Input::Get().StartRebinding(
      {.action = *mAction,
       .bindingIndex = indices.front(),
       .excluded = std::move(excluded),
       .keptBy = std::move(keptBy),
       .cancelControl = "<Keyboard>/escape",
       .letsThrough = [this](const Control& control) { return IsClickOnAnotherRow(control); },
       .waitAfterMatch = 0.1f,
       .onComplete = [this] { RebindCompleted(); },
       .onCancel = [this] { RebindCancelled(); },
       .onRefused = [this](const Control& control,
                           const InputAction& keeper) { RebindRefused(control, keeper); }});
}

// That row starts waiting instead; a click on this row itself is still the left button.
bool RebindInputAction::IsClickOnAnotherRow(const Control& control) const {
  if (control != Control{Device::Mouse, ControlKind::Button, "left"}) return false;
  const std::optional<Vec2> pointer = Input::Get().MousePosition();
  if (!pointer) return false;
  const std::vector<SceneObject*> hits = EventSystem::RaycastAll(*pointer);
  // The hit may be a label deep inside a row, so the search climbs to the nearest row above it.
  // That row decides: this one, or one that cannot be rebound, gives false and the click counts as
  // a normal answer.
  for (SceneObject* object = hits.empty() ? nullptr : hits.front(); object; object = object->Parent()) {
    if (const auto* row = object->Get<RebindInputAction>()) return row != this && row->canBeRebound;
  }
  return false;
}

void RebindInputAction::RebindCancelled() {
  // Has to be cleared first, because UpdateBindingDisplay does nothing while waiting.
  waiting_ = false;
  mAction->Enable();
  // A hidden row shows its binding again when it is shown.
  if (IsRunning()) UpdateBindingDisplay();
  SetIsRebinding(false);
}

// Changes only the text. waiting_ stays set and the action stays off, so the row still waits for
// another control or a cancel.
void RebindInputAction::RebindRefused(const Control& control, const InputAction& keeper) {
  // Only this row's close action keeps its controls without saying why.
  const std::string why = keeper.keptFor.empty() ? "closes the window" : keeper.keptFor;
  bindingNameDisplayText->SetText("<sprite name=\"" + control.Path() + "\"> " + MenuText(why));
}

void RebindInputAction::RebindCompleted() {
  if (SaveInputRebinds) InputPrompts::Get().SaveOverrides();
  // Cleared before the announcement, or this row would skip its own redraw and keep showing the
  // prompt.
  waiting_ = false;
  mAction->Enable();
  // Duplicates are removed before the announcement, so the other rows redraw with their final
  // bindings. This event also ends the rebinding state, through RemoveDuplicatesOf.
  onRebindOperationCompleted_.Raise(*this);
  InputPrompts::Get().AnnounceBindings();
}

void RebindInputAction::ResetBinding() {
  // An open wait is closed first, so its answer cannot arrive after the reset.
  if (waiting_) Input::Get().CancelRebinding();
  mAction->RemoveOverrides();
  onRebindOperationCompleted_.Raise(*this);
  InputPrompts::Get().AnnounceBindings();
  InputPrompts::Get().SaveOverrides();
}

void RebindInputAction::RemoveDuplicatesOf(RebindInputAction& rebindBehaviour) {
  // Stands before the early return because the row that changed hears its own event too and must
  // leave the rebinding state.
  SetIsRebinding(false);
  const InputAction& changed = *rebindBehaviour.mAction;
  // Actions in different maps may share a control; only rows within one map compete.
  if (AllowKeysBoundToMultipleActions || &rebindBehaviour == this || &changed.Map() != &mAction->Map())
    return;

  InputPrompts& prompts = InputPrompts::Get();
  for (size_t theirs : prompts.BindingIndices(changed, rebindBehaviour.mBindingType)) {
    const InputBinding& taken = changed.bindings[theirs];
    for (size_t ours : prompts.BindingIndices(*mAction, mBindingType)) {
      const InputBinding& own = mAction->bindings[ours];
      // Two rows can stand for the very same binding, which is no duplicate of itself. Effective
      // paths are compared, so a default and an override on the same key do collide.
      if (own.id == taken.id || own.EffectivePath() != taken.EffectivePath()) continue;
      // The row that was just changed wins, and the override goes to this row's binding.
      mAction->ApplyOverride(ours, "");
      // RebindCompleted saved before it raised the event, so a change made here needs its own
      // save.
      prompts.SaveOverrides();
    }
  }
}

void RebindInputAction::SetIsRebinding(bool rebinding) {
  // The manager goes first and the pause menu is told only without one; with neither set, nothing
  // happens.
  if (manager) {
    manager->SetIsRebinding(rebinding);
  } else if (pauseMenuManager) {
    pauseMenuManager->SetIsRebinding(rebinding);
  }
}

}  // namespace Scripts
