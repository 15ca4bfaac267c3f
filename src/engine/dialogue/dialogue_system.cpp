/*
 * Merges books into tables of actors, conversations, variables and quests, and plays one
 * conversation at a time. StartConversation makes a runner, Advance lets it play to the next line,
 * menu or end, and ShowLine or OfferResponses stores the result and raises an event. Continue and
 * Choose lead back into Advance until StopConversation clears the state. Scripts and event
 * handlers may call in at any of these points, so state is stored before an event is raised, and
 * runner_ is compared again after scripts have run.
 */
#include "engine/dialogue/dialogue_system.h"

#include "engine/dialogue/conversation_runner.h"
#include "engine/dialogue/localization.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(DialogueSystem);

void DialogueSystem::Describe(Type<DialogueSystem>& type) {
  using Self = DialogueSystem;
  using Name = const std::string&;
  type.Field("books", &Self::Books, &Self::AddBooks)
      .Property("IsConversationActive", &Self::IsConversationActive)
      .Property("Speaker", [](Self& self) { return self.line_.speakerName; })
      .Property("Line", [](Self& self) { return self.line_.text; })
      .Property("Responses", &Self::Responses)
      .Operation("StopConversation", &Self::StopConversation)
      .Operation("UpdateTracker", &Self::UpdateTracker)
      .Operation("Variable", &Self::Variable)
      .Operation("SetVariable", &Self::SetVariable)
      .Operation("AddToVariable", &Self::AddToVariable)
      .Operation("Run", [](Self& self, Name script) { self.scripts_.Run(script); })
      .Operation("QuestState", [](Self& self, Name quest) { return self.quests_.State(quest); })
      .Operation("EntryState",
                 [](Self& self, Name quest, int entry) { return self.quests_.EntryState(quest, entry); })
      .Operation("StartQuest", [](Self& self, Name quest) { self.quests_.Start(quest); })
      .Operation("CompleteEntry",
                 [](Self& self, Name quest, int entry) { self.quests_.CompleteEntry(quest, entry); })
      .Operation("SetQuestState",
                 [](Self& self, Name quest, QuestState state) { self.quests_.SetState(quest, state); })
      .Operation("SetEntryState", [](Self& self, Name quest, int entry, QuestState state) {
        self.quests_.SetEntryState(quest, entry, state);
      });
}

DialogueSystem& DialogueSystem::Get() { return World::Current().Get<DialogueSystem>(); }

DialogueSystem::DialogueSystem() {
  RegisterBuiltIns();
  // Changes only set a flag, so many of them in one frame cost one comparison in
  // WatchTrackedQuests.
  quests_.changed.Add(this, [this] { trackedMayDiffer_ = true; });
  Localization::Get().languageChanged.Add(this, [this] { trackedMayDiffer_ = true; });
  World::Current().At(Phase::Events).Add(this, [this] {
    // hadConversant_ tells a conversant that was destroyed from one that was never given. It stays
    // set after the conversation, when StopConversation finds no runner and returns.
    if (hadConversant_ && !conversant_) StopConversation();
  });
  World::Current().At(Phase::Animation).Add(this, &DialogueSystem::WatchTrackedQuests);
}

void DialogueSystem::RegisterBuiltIns() {
  using Name = const std::string&;
  const auto stateOf = [this](Name quest, int entry) {
    // A misspelt quest fails the script here instead of passing for a state.
    if (!quests_.Find(quest)) throw Error("there is no quest \"{}\"", quest);
    return quests_.EntryState(quest, entry);
  };
  RegisterFunction("Get", [this](Name name) { return Variable(name); });
  RegisterFunction("Set", [this](Name name, const Value& value) { SetVariable(name, value); });
  RegisterFunction("Add", [this](Name name, double amount) { AddToVariable(name, amount); });
  RegisterFunction("Signal", [this](Name name) { signalled.Raise(name); });
  // Entry 0 stands for the quest itself; its entries count from 1.
  RegisterFunction("QuestState", [stateOf](Name quest) { return stateOf(quest, 0); });
  RegisterFunction("EntryState", stateOf);
  RegisterFunction("StartQuest", [this](Name quest) { quests_.Start(quest); });
  RegisterFunction("CompleteEntry", [this](Name quest, int entry) { quests_.CompleteEntry(quest, entry); });
  RegisterFunction("SetQuestState", [this](Name quest, QuestState state) { quests_.SetState(quest, state); });
  RegisterFunction("SetEntryState", [this](Name quest, int entry, QuestState state) {
    quests_.SetEntryState(quest, entry, state);
  });
}

// The tables point into the books, which books_ keeps alive. The actors and conversations of a
// book must therefore not be moved or removed once it is added.
void DialogueSystem::AddBooks(const std::vector<std::shared_ptr<DialogueBook>>& books) {
  for (const auto& book : books) {
    books_.push_back(book);
    for (const Actor& actor : book->actors) {
      if (!actors_.emplace(actor.name, &actor).second) throw Error("there are two actors \"{}\"", actor.name);
    }
    for (const Quest& quest : book->quests) quests_.Add(quest);
    // insert keeps a value that is already there: if gold is 5 and a book declares it as 0, it
    // stays 5.
    variables_.insert(book->variables.begin(), book->variables.end());
  }
  // Conversations wait for a second pass, so that they can name actors from any book of the same
  // call, whatever its order.
  for (const auto& book : books) {
    for (const Conversation& conversation : book->conversations) AddConversation(conversation);
  }
}

void DialogueSystem::AddConversation(const Conversation& conversation) {
  const auto require = [&](const std::string& actor) {
    if (actor.empty() || FindActor(actor)) return;
    throw Error("conversation \"{}\": there is no actor \"{}\"", conversation.title, actor);
  };
  require(conversation.conversant);
  // Going over the steps reaches nested entries and responses without walking the tree again.
  for (const DialogueStep& step : conversation.Steps()) require(step.entry->speaker);
  if (!conversations_.emplace(conversation.title, &conversation).second) {
    throw Error("there are two conversations \"{}\"", conversation.title);
  }
}

const Actor* DialogueSystem::FindActor(std::string_view name) const {
  const auto found = actors_.find(name);
  return found != actors_.end() ? found->second : nullptr;
}

void DialogueSystem::ResetDatabase() {
  // This comes first, so that handlers of conversationEnded still see the old variables and
  // quests.
  StopConversation();
  scripts_.Reset();
  quests_.Reset();
  variables_.clear();
  // The books go in by the same order as in AddBooks, so the first one to declare a variable wins
  // again.
  for (const auto& book : books_) variables_.insert(book->variables.begin(), book->variables.end());
  // Quest texts may contain variables, so the tracker can differ even if no quest does.
  trackedMayDiffer_ = true;
}

const Value& DialogueSystem::Variable(const std::string& name) const {
  const auto found = variables_.find(name);
  if (found == variables_.end()) throw Error("there is no variable \"{}\"", name);
  return found->second;
}

void DialogueSystem::SetVariable(const std::string& name, const Value& value) {
  // Variables live outside the sandbox, so they need bounds of their own.
  constexpr size_t kMaxVariables = 4096, kMaxLength = 1024;
  const auto* text = value.If<std::string>();
  if (!text && !value.If<bool>() && !value.If<double>()) value.Mismatch("a boolean, a number or a text");
  if (name.size() > kMaxLength || (text && text->size() > kMaxLength)) throw Error("a variable is too long");
  // When all 4096 places are taken, a variable that exists can still be changed.
  if (variables_.size() >= kMaxVariables && !variables_.contains(name)) throw Error("too many variables");
  variables_[name] = value;
  trackedMayDiffer_ = true;
}

void DialogueSystem::AddToVariable(const std::string& name, double amount) {
  // An unknown variable throws in Variable; it isn't taken as 0.
  SetVariable(name, FromValue<double>(Variable(name)) + amount);
}

// Filling in the texts runs script expressions, so this can throw and can change variables.
std::vector<QuestSummary> DialogueSystem::Summaries(QuestState state) {
  const auto tell = [this](const Translations& text) {
    return scripts_.Fill(text.In(Localization::Get().Language()));
  };
  std::vector<QuestSummary> summaries;
  for (const std::string& name : quests_.Names()) {
    if (quests_.State(name) != state) continue;
    const Quest& quest = *quests_.Find(name);
    QuestSummary& summary = summaries.emplace_back(tell(quest.title), state);
    for (int entry = 0; const Translations& text : quest.entries) {
      // Unassigned entries are left out but still counted: when the second of three is hidden, the
      // last is still asked for as 3.
      const QuestState entryState = quests_.EntryState(name, ++entry);
      if (entryState != QuestState::Unassigned) summary.entries.push_back({tell(text), entryState});
    }
  }
  return summaries;
}

void DialogueSystem::WatchTrackedQuests() {
  // The flag is cleared before the texts are filled in, so a change made by their own expressions
  // is kept for the next frame.
  if (!std::exchange(trackedMayDiffer_, false)) return;
  std::vector<QuestSummary> active = Summaries(QuestState::Active);
  // The finished texts are compared, so a variable that shows in no active quest raises nothing.
  if (active == tracked_) return;
  tracked_ = std::move(active);
  UpdateTracker();
}

void DialogueSystem::StartConversation(const std::string& title, Transform* conversant) {
  const auto found = conversations_.find(title);
  if (found == conversations_.end()) throw Error("there is no conversation \"{}\"", title);
  // The title is looked up before this, so an unknown one throws even while another conversation
  // runs.
  if (runner_) return;
  // The local copy lets the last line tell whether a handler of conversationStarted has stopped or
  // replaced this conversation. In that case it must not be advanced from here.
  const auto runner = runner_ = std::make_shared<ConversationRunner>(*found->second, scripts_);
  conversant_ = conversant;
  hadConversant_ = conversant != nullptr;
  conversantActor_ = ConversantOf(*runner);
  conversationStarted.Raise(found->first);
  if (runner_ == runner) Advance();
}

void DialogueSystem::Continue() {
  // The flag is false while Advance runs, so a script that calls back into Continue can't enter
  // the runner twice.
  if (lineIsWaiting_) Advance();
}

void DialogueSystem::Choose(int response) {
  // The list is empty unless a menu is open, so this also covers having no runner. Responses keep
  // the order of the runner's offers, so the same index fits both.
  if (response < 0 || response >= std::ssize(responses_)) return;
  runner_->Choose(static_cast<size_t>(response));
  Advance();
}

void DialogueSystem::StopConversation() {
  // runner_ is emptied first, so a nested call returns at once. The local copy keeps the runner
  // until the end of this method.
  const auto runner = std::exchange(runner_, nullptr);
  if (!runner) return;
  // The runner may be in the middle of a script that called this; it then plays nothing more.
  runner->Abandon();
  conversant_ = nullptr;
  conversantActor_ = nullptr;
  line_ = {};
  lineIsWaiting_ = false;
  responses_.clear();
  // Raised after everything is cleared, so a handler can start the next conversation without
  // having it wiped.
  conversationEnded.Raise(runner->Source().title);
}

Transform* DialogueSystem::Conversant() const { return conversant_; }

// A named conversant wins. Otherwise the steps are searched in reading order, whether or not they
// will be played: with lines by the player and then a guard, it is the guard. If only players
// speak, the last of them is returned, and null if nobody does.
const Actor* DialogueSystem::ConversantOf(const ConversationRunner& runner) const {
  if (const Actor* named = FindActor(runner.Source().conversant)) return named;
  const Actor* speaker = nullptr;
  for (const DialogueStep& step : runner.Steps()) {
    if (const Actor* actor = FindActor(step.entry->speaker)) speaker = actor;
    if (speaker && !speaker->isPlayer) break;
  }
  return speaker;
}

// Any script may end the conversation, or even start another: hence the checks after each.
void DialogueSystem::Advance() {
  // Keeps the runner alive if one of its scripts ends the conversation. It also keeps its address
  // from being reused, which the pointer comparisons in ShowLine and OfferResponses rely on.
  const auto runner = runner_;
  // Cleared before any script runs, so that Continue and Choose do nothing until the next stop.
  // line_ is left alone, to stay visible beside a menu.
  lineIsWaiting_ = false;
  responses_.clear();
  const ConversationRunner::Wait wait = runner->Advance();
  // What the old runner reports no longer matters; a conversation started meanwhile has been
  // advanced by StartConversation.
  if (runner_ != runner) return;
  switch (wait) {
    case ConversationRunner::Wait::Line:
      return ShowLine(*runner);
    case ConversationRunner::Wait::Responses:
      return OfferResponses(*runner);
    case ConversationRunner::Wait::Finished:
      return StopConversation();
  }
}

void DialogueSystem::ShowLine(ConversationRunner& runner) {
  const std::string& language = Localization::Get().Language();
  const DialogueStep& step = runner.Line();
  Subtitle line{FindActor(step.entry->speaker)};
  if (const Actor* speaker = line.speaker) {
    line.speakerName = speaker->displayName.IsEmpty() ? speaker->name : speaker->displayName.In(language);
    // The speaker's script runs before the text is filled in, so values it sets already show in
    // this line.
    runner.Run(step, speaker->script);
  }
  line.text = runner.Text(step, language);
  if (runner_.get() != &runner) return;
  // Everything is in place before the event, so a handler may read the line or call Continue at
  // once.
  line_ = std::move(line);
  lineIsWaiting_ = true;
  lineShown.Raise();
}

void DialogueSystem::OfferResponses(ConversationRunner& runner) {
  std::vector<std::string> responses;
  for (const DialogueStep* offer : runner.Offers()) {
    // A text whose expression fails comes back unfilled, so each offer still gives one response
    // and the indices for Choose hold.
    responses.push_back(runner.Text(*offer, Localization::Get().Language()));
  }
  if (runner_.get() != &runner) return;
  responses_ = std::move(responses);
  responsesOffered.Raise();
}

}  // namespace Engine
