// The components by which a scene starts conversations and answers what happens in them.
#pragma once

#include <string>

#include "engine/dialogue/quest_log.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Engine {

/// Starts a conversation when its `Start` is called.
class ConversationTrigger : public Component {
 public:
  static void Describe(Type<ConversationTrigger>& type);

  /// Does nothing while a conversation is running or the condition is false.
  void Start();
  /// Whether it has anything to say now.
  bool IsDue() const;

  std::string conversation;
  Ref<Transform> conversant;  ///< Empty: its own object.
  std::string condition;      ///< A script expression; empty for always.
  bool once = false;
  Event<> onStart;  ///< Just before the conversation starts.
  Event<> onEnd;    ///< After a conversation that it started.

 private:
  void OnCreate() override;

  bool used_ = false;
};

/// Tells the scene about every conversation.
class ConversationListener : public Component {
 public:
  static void Describe(Type<ConversationListener>& type);

  Event<> onStart;
  Event<> onEnd;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Tells the scene when a dialogue script calls `Signal` with this name.
class SignalListener : public Component {
 public:
  static void Describe(Type<SignalListener>& type);

  std::string signal;
  Event<> onSignal;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Tells the scene when a quest, or one of its entries, changes its state.
class QuestListener : public Component {
 public:
  static void Describe(Type<QuestListener>& type);

  std::string quest;
  int entry = 0;  ///< 0 for the quest itself.
  Event<> onUnassigned;
  Event<> onActive;
  Event<> onSuccess;
  Event<> onFailure;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Announce(const std::string& changedQuest, int changedEntry, QuestState state);
};

}  // namespace Engine
