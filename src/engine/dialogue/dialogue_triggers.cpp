/*
 * Connects the scene and the dialogue system in both directions: one component starts a
 * conversation on request, and the others turn what the system and its quest log announce into
 * events that scene objects can answer. Subscriptions use `this` as their key. The listeners add
 * theirs in OnEnable and remove them in OnDisable, while the trigger holds one just for a
 * conversation it starts itself.
 */
#include "engine/dialogue/dialogue_triggers.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(ConversationTrigger);

void ConversationTrigger::Describe(Type<ConversationTrigger>& type) {
  type.Field("conversation", &ConversationTrigger::conversation)
      .Field("conversant", &ConversationTrigger::conversant)
      .Field("condition", &ConversationTrigger::condition)
      .Field("once", &ConversationTrigger::once)
      .Field("onStart", &ConversationTrigger::onStart)
      .Field("onEnd", &ConversationTrigger::onEnd)
      .Operation("Start", &ConversationTrigger::Start);
}

// A wrong name fails here, when the trigger is created, and not at the first Start. An empty name
// passes, since such a trigger is never due.
void ConversationTrigger::OnCreate() {
  DialogueSystem& dialogue = DialogueSystem::Get();
  if (!conversation.empty() && !dialogue.HasConversation(conversation)) {
    throw Error("there is no conversation \"{}\"", conversation);
  }
}

bool ConversationTrigger::IsDue() const {
  // The condition comes last, so a trigger without a conversation, or one that is used up, doesn't
  // evaluate its script expression.
  return !conversation.empty() && !(once && used_) && DialogueSystem::Get().Holds(condition);
}

void ConversationTrigger::Start() {
  DialogueSystem& dialogue = DialogueSystem::Get();
  if (dialogue.IsConversationActive() || !IsDue()) return;
  // Set before onStart is raised, so that a handler calling Start again on a `once` trigger finds
  // it no longer due.
  used_ = true;
  onStart.Raise();
  // The handlers of onStart may have destroyed this trigger or started another conversation, so
  // both are checked again.
  if (!IsAlive() || dialogue.IsConversationActive()) return;

  // Subscribed before the start, so that a conversation which ends within StartConversation is
  // heard too.
  dialogue.conversationEnded.Add(this, [this, &dialogue] {
    // Removed before onEnd is raised: a handler may call Start, which subscribes under the same
    // key, and a later removal would drop that new subscription.
    dialogue.conversationEnded.Remove(this);
    onEnd.Raise();
  });
  dialogue.StartConversation(conversation, conversant ? conversant.Get() : &GetTransform());
}

ENGINE_TYPE(ConversationListener);

void ConversationListener::Describe(Type<ConversationListener>& type) {
  type.Field("onStart", &ConversationListener::onStart).Field("onEnd", &ConversationListener::onEnd);
}

void ConversationListener::OnEnable() {
  DialogueSystem::Get().conversationStarted.Add(this, [this] { onStart.Raise(); });
  DialogueSystem::Get().conversationEnded.Add(this, [this] { onEnd.Raise(); });
}

void ConversationListener::OnDisable() {
  DialogueSystem::Get().conversationStarted.Remove(this);
  DialogueSystem::Get().conversationEnded.Remove(this);
}

ENGINE_TYPE(SignalListener);

void SignalListener::Describe(Type<SignalListener>& type) {
  type.Field("signal", &SignalListener::signal).Field("onSignal", &SignalListener::onSignal);
}

void SignalListener::OnEnable() {
  DialogueSystem::Get().signalled.Add(this, [this](const std::string& name) {
    // `signal` is read at each arrival, so a changed name takes effect without subscribing again.
    if (name == signal) onSignal.Raise();
  });
}

void SignalListener::OnDisable() { DialogueSystem::Get().signalled.Remove(this); }

ENGINE_TYPE(QuestListener);

void QuestListener::Describe(Type<QuestListener>& type) {
  type.Field("quest", &QuestListener::quest)
      .Field("entry", &QuestListener::entry)
      .Field("onUnassigned", &QuestListener::onUnassigned)
      .Field("onActive", &QuestListener::onActive)
      .Field("onSuccess", &QuestListener::onSuccess)
      .Field("onFailure", &QuestListener::onFailure);
}

void QuestListener::OnEnable() {
  QuestLog& quests = DialogueSystem::Get().Quests();
  // The quest must already be in the log when this component is enabled.
  if (!quests.Find(quest)) throw Error("there is no quest \"{}\"", quest);
  quests.changed.Add(this, &QuestListener::Announce);
}

void QuestListener::OnDisable() { DialogueSystem::Get().Quests().changed.Remove(this); }

// Both quest and entry must match, so a listener with entry 0 doesn't hear about the steps.
// QuestLog::Start on a fresh quest announces entry 0 and then entry 1, and such a listener raises
// onActive once. QuestLog::Reset announces nothing, so it doesn't lead to onUnassigned.
void QuestListener::Announce(const std::string& changedQuest, int changedEntry, QuestState state) {
  if (changedQuest != quest || changedEntry != entry) return;
  switch (state) {
    case QuestState::Unassigned:
      return onUnassigned.Raise();
    case QuestState::Active:
      return onActive.Raise();
    case QuestState::Success:
      return onSuccess.Raise();
    case QuestState::Failure:
      return onFailure.Raise();
  }
}

}  // namespace Engine
