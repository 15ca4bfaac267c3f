#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/dialogue/dialogue_book.h"
#include "engine/dialogue/dialogue_scripts.h"
#include "engine/scene/service.h"

namespace Engine {

class ConversationRunner;
class Transform;

/// A line of a conversation, ready to be shown.
struct Subtitle {
  const Actor* speaker = nullptr;  ///< Null for narration.
  std::string speakerName;
  std::string text;
};

/// A quest as the player is told about it, with its values filled in.
struct QuestSummary {
  struct Entry {
    std::string text;
    QuestState state;
    bool operator==(const Entry&) const = default;
  };
  bool operator==(const QuestSummary&) const = default;

  std::string title;
  QuestState state;
  std::vector<Entry> entries;  ///< Without the unassigned ones.
};

/// The dialogue database, merged from its books, with the state of its variables and quests and the one
/// conversation that may be running. docs/dialogue.md lists what scripts can call.
class DialogueSystem : public Service {
 public:
  static void Describe(Type<DialogueSystem>& type);
  static DialogueSystem& Get();

  DialogueSystem();

  /// Throws for a name that is taken and for a line of an unknown actor.
  void AddBooks(const std::vector<std::shared_ptr<DialogueBook>>& books);
  const std::vector<std::shared_ptr<DialogueBook>>& Books() const { return books_; }
  const Actor* FindActor(std::string_view name) const;
  bool HasConversation(std::string_view title) const { return conversations_.contains(title); }
  /// Ends the conversation, and puts variables and quests back as the books have them.
  void ResetDatabase();

  /// Throws for a variable that no book declares and nobody has set.
  const Value& Variable(const std::string& name) const;
  void SetVariable(const std::string& name, const Value& value);
  void AddToVariable(const std::string& name, double amount);

  /// Lets scripts call `function`, a lambda whose parameters take what they pass.
  template <class Lambda>
  void RegisterFunction(const std::string& name, Lambda function) {
    scripts_.Register(name, ScriptFunction(std::function(std::move(function))));
  }
  void UnregisterFunction(const std::string& name) { scripts_.Unregister(name); }
  /// Whether a script expression is true; the empty one is. Throws when it fails.
  bool Holds(const std::string& condition) { return condition.empty() || scripts_.Holds(condition); }

  QuestLog& Quests() { return quests_; }
  /// The quests in this state, in the current language.
  std::vector<QuestSummary> Summaries(QuestState state);
  /// Raises `trackerUpdated`. It also happens by itself, in the frame in which the active quests change.
  void UpdateTracker() { trackerUpdated.Raise(); }

  /// Does nothing while a conversation is running. Throws for an unknown title.
  /// The conversation ends if its conversant is destroyed, as by a scene load.
  void StartConversation(const std::string& title, Transform* conversant = nullptr);
  /// Goes on after a line; does nothing unless one is waiting.
  void Continue();
  /// Picks one of `Responses()`, counted from 0; does nothing for any other.
  void Choose(int response);
  void StopConversation();

  bool IsConversationActive() const { return runner_ != nullptr; }
  /// Who the player is talking to. Both are null between conversations.
  Transform* Conversant() const;
  const Actor* ConversantActor() const { return conversantActor_; }
  /// The last line; it stays while responses are offered.
  const Subtitle& Line() const { return line_; }
  const std::vector<std::string>& Responses() const { return responses_; }

  Event<const std::string&> conversationStarted;  ///< With its title, before its first entry.
  Event<const std::string&> conversationEnded;
  Event<> lineShown;
  Event<> responsesOffered;
  Event<const std::string&> signalled;  ///< By a script's `Signal(name)`.
  Event<> trackerUpdated;

 private:
  void RegisterBuiltIns();
  void AddConversation(const Conversation& conversation);
  const Actor* ConversantOf(const ConversationRunner& runner) const;
  void Advance();
  void ShowLine(ConversationRunner& runner);
  void OfferResponses(ConversationRunner& runner);
  void WatchTrackedQuests();

  std::vector<std::shared_ptr<DialogueBook>> books_;
  std::map<std::string, const Actor*, std::less<>> actors_;
  std::map<std::string, const Conversation*, std::less<>> conversations_;
  std::map<std::string, Value> variables_;
  QuestLog quests_;
  DialogueScripts scripts_;
  std::vector<QuestSummary> tracked_;
  bool trackedMayDiffer_ = false;

  std::shared_ptr<ConversationRunner> runner_;
  Ref<Transform> conversant_;
  bool hadConversant_ = false;
  const Actor* conversantActor_ = nullptr;
  Subtitle line_;
  bool lineIsWaiting_ = false;
  std::vector<std::string> responses_;
};

}  // namespace Engine
