/*
 * Drives the display of a conversation from three events of the dialogue system: a line is shown,
 * responses are offered, the conversation has ended. Each line goes to one subtitle panel,
 * remembered in `panel_`, and a continue press first completes its typing, then moves the system
 * on. `typing_` makes onLineTyped come once for a line, and `lastStepFrame_` keeps a single frame
 * from taking two steps.
 */
#include "engine/dialogue/dialogue_ui.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/response_menu.h"
#include "engine/dialogue/subtitle_panel.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace Engine {

ENGINE_TYPE(DialogueUi);

void DialogueUi::Describe(Type<DialogueUi>& type) {
  type.Field("npcPanel", &DialogueUi::npcPanel)
      .Field("playerPanel", &DialogueUi::playerPanel)
      .Field("responseMenu", &DialogueUi::responseMenu)
      .Field("continueButton", &DialogueUi::continueButton)
      .Field("continueAction", &DialogueUi::continueAction)
      .Field("onLineTyped", &DialogueUi::onLineTyped)
      .Operation("Continue", &DialogueUi::Continue);
}

void DialogueUi::OnEnable() {
  DialogueSystem& dialogue = DialogueSystem::Get();
  dialogue.lineShown.Add(this, &DialogueUi::ShowLine);
  dialogue.responsesOffered.Add(this, &DialogueUi::ShowResponses);
  dialogue.conversationEnded.Add(this, &DialogueUi::HideAll);
  continueButton->onClick.Add(this, &DialogueUi::Continue);
}

void DialogueUi::OnDisable() {
  DialogueSystem& dialogue = DialogueSystem::Get();
  dialogue.lineShown.Remove(this);
  dialogue.responsesOffered.Remove(this);
  dialogue.conversationEnded.Remove(this);
  if (continueButton) continueButton->onClick.Remove(this);
}

void DialogueUi::OnLateFrame() {
  if (!DialogueSystem::Get().IsConversationActive()) return;
  // The panel doesn't report its last letter, so the end of typing is noticed by asking here. A
  // hidden panel counts as done too.
  if (!panel_ || !panel_->IsTyping()) EndTyping();
  const SceneObject* selection = EventSystem::CurrentSelection();
  // Takes the selection back when it was lost or its object went inactive, so that a gamepad can
  // still continue.
  if (continueButton->IsRunning() && (!selection || !selection->IsActive())) continueButton->Select();
  if (continueAction.WasPerformedThisFrame()) Continue();
}

void DialogueUi::Continue() {
  // One press can arrive both as a button click and as continueAction. The first call in frame 100
  // stores 100 and goes on; a second one in that frame finds 100 and returns. ShowLine stores its
  // frame for the same check.
  if (std::exchange(lastStepFrame_, Time::FrameCount()) == Time::FrameCount()) return;
  const bool wasTyping = panel_ && panel_->IsTyping();
  EndTyping();
  if (wasTyping) {
    panel_->FinishTyping();
  } else {
    DialogueSystem::Get().Continue();
  }
}

void DialogueUi::ShowLine() {
  SubtitlePanel& panel = PanelForLine();
  // Consecutive lines in the same panel leave it active.
  if (panel_ && panel_ != &panel) panel_->Hide();
  panel_ = panel;
  panel.Show(DialogueSystem::Get().Line());
  responseMenu->Hide();
  continueButton->Owner().SetActive(true);
  continueButton->Select();
  lastStepFrame_ = Time::FrameCount();
  // Set even for an empty line, which is done at once: the next OnLateFrame then raises
  // onLineTyped for it.
  typing_ = true;
}

void DialogueUi::ShowResponses() {
  continueButton->Owner().SetActive(false);
  // The line stays visible above its responses, but the mark goes, since there is nothing to
  // continue now.
  if (panel_ && panel_->doneMark) panel_->doneMark->SetActive(false);
  responseMenu->Show(DialogueSystem::Get().Responses());
}

void DialogueUi::HideAll() {
  // Covers a conversation that ends in the middle of a line, which still gets its onLineTyped.
  EndTyping();
  if (panel_) panel_->Hide();
  panel_ = nullptr;
  responseMenu->Hide();
  continueButton->Owner().SetActive(false);
}

SubtitlePanel& DialogueUi::PanelForLine() const {
  const DialogueSystem& dialogue = DialogueSystem::Get();
  const Actor* speaker = dialogue.Line().speaker;
  if (speaker && speaker->isPlayer) return *playerPanel;
  if (speaker == dialogue.ConversantActor() && dialogue.Conversant()) {
    // Searches with Search::All because a panel that shows no line has an inactive object.
    if (auto* own = dialogue.Conversant()->Owner().GetInChildren<SubtitlePanel>(Search::All)) return *own;
  }
  return *npcPanel;
}

void DialogueUi::EndTyping() {
  // The flag is cleared before the event is raised, so a handler that leads back here doesn't
  // raise it twice.
  if (std::exchange(typing_, false)) onLineTyped.Raise();
}

}  // namespace Engine
