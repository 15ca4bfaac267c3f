// What holds across all scenes: nothing is left unused, and nothing is named that doesn't exist.
#include <regex>
#include <set>

#include "engine/animation/animator.h"
#include "engine/base/paths.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_triggers.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/localized_text.h"
#include "engine/scene/type_info.h"
#include "game/core/game_controller.h"
#include "game/npc/quest_rewards.h"
#include "game/photo/text_slider.h"
#include "game/spider/spider_customization.h"
#include "game/ui/quest_marker.h"
#include "game/ui/tabbed_menu.h"
#include "game/wardrobe/emote_assets.h"
#include "game/wardrobe/emote_wheel.h"
#include "game/wardrobe/hat.h"
#include "game/wardrobe/spider_emotes.h"
#include "game/web/initial_web.h"
#include "game/world/interactable_collectible.h"
#include "tests/support/world_test.h"
#include "tools/playtest/playtest.h"

namespace Scripts {
namespace {

template <class T>
std::vector<T*> All() {
  return World::Current().FindAll<T>(Search::All);
}

/// Plays the first moments of each scene, and then lets `look` at it.
void ForEachScene(const std::function<void()>& look) {
  // One playtest goes through all the scenes in turn. The directory gives them in no fixed order,
  // so `look` must not depend on which scene came before.
  Playtest play;
  for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "scenes")) {
    if (!file.is_regular_file()) continue;
    SCOPED_TRACE(file.path().stem());
    play.Run(fmt::format("start '{}' wait(0.2)", file.path().stem().string()));
    look();
  }
}

/// The first group of every match.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  // The empty braces make the end iterator. The strings are copied into the vector before the
  // iterators, which refer to `text` and `pattern`, go away.
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Tells a component of the game from one of the engine by its namespace: it creates a sample and
// searches the name of its dynamic type for "Scripts". Types that can't be created, such as
// abstract bases, are left out.
bool IsGameComponent(const TypeInfo& type) {
  if (type.family != TypeInfo::Family::Component || !type.create) return false;
  const std::unique_ptr<Object> sample(type.create());
  const Object& object = *sample;
  return std::string_view(typeid(object).name()).find("Scripts") != std::string_view::npos;
}

// Takes the key of a text, not the text itself. The key must be in a table, and both its English
// and its German text must be filled in.
void ExpectText(const std::string& field) {
  EXPECT_TRUE(Localization::Get().Has(field)) << "no text table holds \"" << field << '"';
  for (const bool german : {false, true}) EXPECT_NE(Localization::Get().Text(field, german), "") << field;
}

// Covers the places where scenes and their assets hold text keys: labels, collectibles, menu
// settings, slider options and hats. Only a label may have an empty key; elsewhere an empty one is
// looked up like any other and fails.
void ExpectTextsResolve() {
  for (const auto* text : All<LocalizedText>()) {
    if (!text->Field().empty()) ExpectText(text->Field());
  }
  for (const auto* item : All<Interactable::InteractableCollectible>())
    ExpectText(item->collectibleSO->displayName);
  for (const auto* menu : All<TabbedMenu>()) std::ranges::for_each(menu->settingNames, ExpectText);
  for (const auto* slider : All<PhotoMode::TextSlider>()) {
    for (const auto& option : slider->options) ExpectText(option.optionTitle);
  }
  for (const auto* spider : All<Spider::SpiderCustomization>()) {
    for (const auto& entry : spider->hatPalette->hatList) ExpectText(entry.hat->DisplayName());
  }
}

/// Every script and condition of the books and of the scene.
std::string AllScripts() {
  std::string scripts;
  for (const auto& book : DialogueSystem::Get().Books()) {
    for (const Conversation& conversation : book->conversations) {
      for (const DialogueStep& step : conversation.Steps()) {
        // The newlines keep the end of one piece from running into the start of the next, which
        // could make a match that no script contains.
        scripts += step.entry->condition + '\n' + step.entry->script + '\n';
      }
    }
  }
  for (const auto* trigger : All<ConversationTrigger>()) scripts += trigger->condition + '\n';
  return scripts;
}

// Checks both directions: each quest that a script names must be in the quest log, and so must
// each quest that has a reward.
void ExpectQuestsResolve(const std::string& scripts) {
  const QuestLog& quests = DialogueSystem::Get().Quests();
  // Takes the first argument of calls whose names end in Quest, Entry, QuestState or EntryState.
  // From SetQuestState('Workshop/Bell', 'Active') it gets Workshop/Bell. Either kind of quote will
  // do, but a name put together at run time is not seen.
  const auto names = Matches(scripts, std::regex(R"((?:Quest|Entry)(?:State)?\(['"]([^'"]+)['"]\s*[,)])"));
  // Without a match the loop below would pass without having checked anything.
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(quests.Find(name)) << name;
  for (const auto& [quest, reward] : Singletons::GameController::Instance()->questRewards->dict) {
    EXPECT_TRUE(quests.Find(quest)) << quest;
    EXPECT_TRUE(reward->questReward && reward->rewardNameEnglish != "" && reward->rewardNameGerman != "")
        << quest;
  }
}

void ExpectEmotesResolve(const std::string& scripts) {
  // At least one more letter must follow PerformEmote in the name of the function. The closing
  // quote is not part of the pattern, as the group ends before it anyway.
  std::vector<std::string> names = Matches(scripts, std::regex(R"(PerformEmote\w+\(['"]([^'"]+))"));
  EXPECT_FALSE(names.empty());
  for (const auto* wheel : All<Emotes::EmoteWheel>()) {
    for (const auto& emote : wheel->emotes) {
      if (!emote->emoteName.empty()) names.push_back(emote->emoteName);
    }
  }
  for (const auto* performer : All<Emotes::SpiderEmotes>()) {
    const Animator& animator = *performer->emoteAnimator;
    // `names` holds the emotes of the scripts and of all wheels, so each performer's animator
    // needs a state for every one of them, whoever is meant to perform it.
    for (const std::string& name : names) EXPECT_TRUE(animator.HasState(name)) << name;
    for (const auto& idle : performer->idleEmotes) EXPECT_TRUE(animator.HasState(idle->emoteName));
  }
}

/// The listeners beside a marker are those that show and hide it.
bool ShowsAMarker(const QuestListener& listener) {
  const SceneObject& owner = listener.Owner();
  return owner.Get<ConversationListener>() && owner.GetInChildren<UI::QuestMarker>(Search::All);
}

// Follows one quest from its giver to its reward. It finishes the quest in the live quest log, so
// the scene is changed afterwards, and `scripts` must come from the scene that is loaded now.
void ExpectQuestIsComplete(const Quest& quest, const std::string& scripts) {
  SCOPED_TRACE(quest.name);
  // The quest's name goes into the pattern as it is, so it must hold no characters that are
  // special in a regular expression. The closing quote keeps a name from matching a longer one
  // that begins with it.
  const std::regex start("StartQuest\\('" + quest.name + "'|SetQuestState\\('" + quest.name + "', 'Active'");
  EXPECT_TRUE(std::regex_search(scripts, start)) << "nobody gives it";
  EXPECT_FALSE(quest.entries.empty());
  EXPECT_TRUE(std::ranges::any_of(All<QuestListener>(), [&](const QuestListener* listener) {
    return listener->quest == quest.name && ShowsAMarker(*listener);
  })) << "it has no marker";

  Singletons::GameController* game = Singletons::GameController::Instance();
  const auto* reward = game->questRewards->Find(quest.name);
  // A failure here leaves only this function, so the caller still checks its other quests.
  ASSERT_TRUE(reward) << "it has no reward";
  int handedOut = 0;
  // The callback holds a reference to a local variable, so it has to be removed before this
  // function returns. It is registered under `game`, which is also the key for removing it.
  game->onQuestFinished.Add(game, [&] { ++handedOut; });
  // The reward must be handed out within this call, as no frame runs before the count is checked.
  DialogueSystem::Get().Quests().SetState(quest.name, QuestState::Success);
  game->onQuestFinished.Remove(game);
  EXPECT_EQ(handedOut, 1) << "its reward is not handed out once";
}

TEST(Scenes, UseEveryComponentOfTheGame) {
  std::set<std::string_view> unused;
  {
    // The samples are created inside a world of their own, which is gone before the playtest
    // begins.
    const World world;
    for (const std::string_view name : TypeInfo::AllNames()) {
      if (IsGameComponent(*TypeInfo::Find(name))) unused.insert(name);
    }
  }
  // Guards the filter: if it let nothing through, the set would be empty from the start and the
  // test would pass for no reason.
  ASSERT_TRUE(unused.contains("GameController"));
  ForEachScene([&] {
    for (const Component* component : All<Component>()) {
      // A component also counts as a use of each type it derives from, so a creatable base class
      // needs no place of its own.
      for (const TypeInfo* type = TypeInfo::Find(typeid(*component)); type; type = type->base)
        unused.erase(type->name);
    }
  });
  // Comparing the joined names, not just the size, makes a failure list what is missing.
  EXPECT_EQ(fmt::format("{}", fmt::join(unused, " ")), "")
      << "give them a place, in the workshop if nowhere else";
}

// Sound paths are checked with the sound bank.
TEST(Scenes, NameOnlyTextsQuestsAndEmotesThatExist) {
  ForEachScene([] {
    EXPECT_FALSE(World::Current().FindFirst<Web::InitialWeb>()) << "only a scene's first preset web is built";
    ExpectTextsResolve();
    // A scene without a GameController, such as a menu, has only its texts checked.
    if (!Singletons::GameController::Instance()) return;
    const std::string scripts = AllScripts();
    ExpectQuestsResolve(scripts);
    ExpectEmotesResolve(scripts);
  });
}

TEST(Scenes, GiveEveryQuestOfAnIslandAGiverAMarkerEntriesAndAReward) {
  Playtest play;
  for (const auto& [island, count] : {std::pair{"Level_Tutorial", 5u}, {"Level_1", 5u}, {"Level_2", 4u}}) {
    play.Run(fmt::format("start '{}' wait(0.2)", island));
    std::set<std::string> quests;
    // Several listeners may follow the same quest; the set counts it once.
    for (const auto* listener : All<QuestListener>()) quests.insert(listener->quest);
    EXPECT_EQ(quests.size(), count) << island;
    // Gathered once for the island, since finishing a quest changes its state and not the scripts.
    const std::string scripts = AllScripts();
    for (const std::string& name : quests)
      ExpectQuestIsComplete(*DialogueSystem::Get().Quests().Find(name), scripts);
  }
}

}  // namespace
}  // namespace Scripts
