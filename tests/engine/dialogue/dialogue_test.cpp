/*
 * Writes small dialogue books in Lua, plays their conversations through the DialogueSystem and
 * compares what a player would see. The fixture first adds a book with the shared actors, variable
 * and quest; Write then adds a conversation and hands its title to Play, which steps through lines
 * and menus until the end. Variables and quest states live in the system and not in a
 * conversation, so they carry over between plays in one test. Later tests reach the same system
 * through scene components, UI panels and text tables.
 */
#include "engine/base/paths.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_triggers.h"
#include "engine/dialogue/localization.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Put in front of each book, because a book is evaluated as a chunk of its own and sees no locals
// of another. Ada has no displayName and so appears as \"Ants/Ada\", while Me appears as \"You\"
// or, in German, \"Du\".
constexpr std::string_view kWords = R"(
  local play = import "lib/play"
  local when, choose, option, run, label, jump, stop = play.when, play.choose, play.option, play.run, play.label, play.jump, play.stop
  local Ant = play.actor "Ants/Ada" { color = "#ff8800" }
  local Me = play.actor "Me" { isPlayer = true, displayName = { "You", "Du" } }
)";

class DialogueTest : public WorldTest {
 protected:
  // Has to come before any conversation: a speaker that no book lists makes a book fail to load,
  // as BadBooksAreRefused shows with Ghost.
  DialogueTest() {
    AddBook(R"(actors = { Ant, Me }, variables = { Crumbs = 0 },
      quests = { play.quest "Picnic" { title = { "Picnic", "Picknick" },
        { "Crumbs: {Get('Crumbs')}/2", "Krümel: {Get('Crumbs')}/2" }, { "Tell Ada" } } })");
  }

  void AddBook(const std::string& fields) {
    dialogue.AddBooks({Evaluate<std::shared_ptr<DialogueBook>>(
        fmt::format("{} return DialogueBook {{ {} }}", kWords, fields))});
  }

  /// Adds a conversation of these entries and returns its title.
  std::string Write(const std::string& entries) {
    // A fresh number keeps titles apart within a test. The first is always \"Talk 1\", which the
    // scene in ScenesStartConversationsAndHearWhatHappens names literally.
    const std::string title = fmt::format("Talk {}", ++written_);
    AddBook(fmt::format("play.conversation '{}' {{ {} }}", title, entries));
    return title;
  }

  /// Plays a conversation to its end, taking `choices` in turn and then always the first response.
  std::vector<std::string> Play(const std::string& title, std::vector<int> choices = {}) {
    std::vector<std::string> shown;
    dialogue.StartConversation(title);
    // The limit of 20 steps ends the loop for a talk that runs in circles, and the conversation is
    // then still active. `choice` moves on at menus and not at lines.
    for (size_t choice = 0; dialogue.IsConversationActive() && shown.size() < 20;) {
      if (dialogue.Responses().empty()) {
        shown.push_back(dialogue.Line().speakerName + ": " + dialogue.Line().text);
        dialogue.Continue();
      } else {
        shown.push_back(fmt::format("[{}]", fmt::join(dialogue.Responses(), "|")));
        dialogue.Choose(choice < choices.size() ? choices[choice++] : 0);
      }
    }
    return shown;
  }

  DialogueSystem& dialogue = DialogueSystem::Get();
  QuestLog& quests = dialogue.Quests();

 private:
  int written_ = 0;
};

TEST_F(DialogueTest, BranchesMenusAndJumpsFollowTheScript) {
  const std::string talk = Write(R"lua(
    when "Get('Crumbs') >= 2" { Ant("All {Get('Crumbs')}!", "Alle {Get('Crumbs')}!"), stop,
      otherwise = { Me("Hungry?") } },
    label "ask",
    choose {
      option "Give" { run "Add('Crumbs', 1)", jump "ask" },
      option "Boast" { when = "Get('Crumbs') > 0", Ant "Good." },
      option "Leave" {},
    },
    Ant "Bye.")lua");
  // Crumbs is 0, so Boast is hidden and response 1 is Leave: indices count the responses on offer,
  // not the options written.
  EXPECT_THAT(Play(talk, {1}), ElementsAre("You: Hungry?", "[Give|Leave]", "Ants/Ada: Bye."));
  Localization::Get().SetLanguage("de");
  // The first two choices give a crumb each and jump back to the menu, where response 1 is now
  // Boast. Crumbs ends at 2, so the next talk takes the first branch and stops there. \"Hungry?\"
  // has no German text and stays English.
  EXPECT_THAT(Play(talk, {0, 0, 1}), ElementsAre("Du: Hungry?", "[Give|Leave]", "[Give|Boast|Leave]",
                                                 "[Give|Boast|Leave]", "Ants/Ada: Good.", "Ants/Ada: Bye."));
  EXPECT_THAT(Play(talk), ElementsAre("Ants/Ada: Alle 2!"));
  Localization::Get().SetLanguage("fr");
  EXPECT_THAT(Play(talk), ElementsAre("Ants/Ada: All 2!"));
}

TEST_F(DialogueTest, RegisteredFunctionsExistOnlyWhileRegistered) {
  const std::string talk = Write(R"lua(Ant "{Twice('ha', true)}")lua");
  dialogue.RegisterFunction(
      "Twice", [](const std::string& word, bool loud) { return word + word + (loud ? "!" : ""); });
  EXPECT_THAT(Play(talk), ElementsAre("Ants/Ada: haha!"));
  dialogue.UnregisterFunction("Twice");
  const LogCapture log;
  // The unregistered function must be gone for scripts as well, and the failed call is logged
  // once.
  Play(talk);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Twice")));
}

TEST_F(DialogueTest, ABadScriptIsLoggedWithItsPlaceAndTheTalkGoesOn) {
  // Besides forbidden calls and wrong names, the list has scripts that would never return or would
  // use up memory. These have to be cut short, even when the endless loop sits inside a pcall that
  // would swallow an ordinary error.
  for (const std::string script :
       {"io.open('/etc/passwd')", "os.execute('true')", "require 'os'", "while true do end", "this is no Lua",
        "while true do pcall(function() while true do end end) end",
        "local s = 'x' while true do s = s .. s end", "for i = 1, math.huge do Set('v' .. i, i) end",
        "Get('Typo')", "StartQuest('Typo')", "SetQuestState('Picnic', 'done')", "CompleteEntry('Picnic', 3)",
        "Set('Crumbs')"}) {
    const std::string talk = Write("Ant 'Before.', run [[" + script + "]], Ant 'After.'");
    const LogCapture log;
    EXPECT_THAT(Play(talk), ElementsAre("Ants/Ada: Before.", "Ants/Ada: After.")) << script;
    // The script is the second of three entries, and exactly one error must name the talk and that
    // number.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr('"' + talk + "\", entry 2"))) << script;
  }
}

TEST_F(DialogueTest, ThePlayerIsNeverTrapped) {
  // Play takes the first response, here Again, and gives up after 20 steps, so a talk that is over
  // by then was ended by the system. The last case shows no line at all: its jump circles without
  // ever waiting for the player, and StartConversation must still return.
  for (const char* entries : {
           "label 'top', choose { option 'Again' { jump 'top' }, option 'Leave' { when = 'Broken()' } }",
           "label 'top', Ant 'Again', when 'Broken()' { stop }, jump 'top'",
           "label 'top', jump 'top'",
       }) {
    const LogCapture log;
    Play(Write(entries));
    EXPECT_FALSE(dialogue.IsConversationActive()) << entries;
    EXPECT_EQ(log.errors.size(), 1) << entries;
  }
}

TEST_F(DialogueTest, AScriptMayResetTheDatabaseUnderItsOwnFeet) {
  dialogue.RegisterFunction("Reset", [&] { dialogue.ResetDatabase(); });
  // Reset runs in the middle of a script that the conversation is still executing. The
  // conversation has to end there, so neither the second run nor Ada's line is reached.
  EXPECT_THAT(Play(Write(R"lua(run "StartQuest('Picnic') Set('Crumbs', 5) seen = true Reset()",
                               run "Set('Crumbs', 9)", Ant "Never.")lua")),
              ElementsAre());
  EXPECT_EQ(quests.State("Picnic"), QuestState::Unassigned);
  // Crumbs is back at the book's initial value, and the global `seen`, which the script made
  // outside the variable store, has gone with the old state.
  EXPECT_TRUE(dialogue.Holds("Get('Crumbs') == 0 and seen == nil"));
}

TEST_F(DialogueTest, BadBooksAreRefused) {
  // The fault is found when the book is added, before anyone plays the talk, and the message
  // counts the line as entry 1 and the jump as entry 2.
  EXPECT_THAT(FailureOf([&] { Write("Ant 'Hi', jump 'nowhere'"); }),
              AllOf(HasSubstr("entry 2"), HasSubstr("nowhere")));
  EXPECT_THAT(FailureOf([&] { Write("(play.actor 'Ghost' {})('Boo')"); }), HasSubstr("Ghost"));
  // Picnic is already in the fixture's book, so names must be unique across books and not just
  // within one.
  EXPECT_THAT(FailureOf([&] { AddBook("quests = { play.quest 'Picnic' {} }"); }), HasSubstr("two quests"));
}

TEST_F(DialogueTest, TheTrackerIsToldOnlyWhenItsTextsChange) {
  int updates = 0;
  dialogue.trackerUpdated.Add(&dialogue, [&] { ++updates; });
  quests.Start("Picnic");
  dialogue.AddToVariable("Crumbs", 1);
  // Starting the quest and adding a crumb both change the tracker's texts, but they fall before
  // the same frame and give one update. Weather appears in no text and gives none.
  RunFrames(2);
  dialogue.SetVariable("Weather", "fine");
  RunFrames(1);
  EXPECT_EQ(updates, 1);

  quests.CompleteEntry("Picnic", 1);
  // The completed entry and the new language are again gathered into a single update.
  Localization::Get().SetLanguage("de");
  RunFrames(1);
  EXPECT_EQ(updates, 2);
  // The entry's text is rebuilt with the current value of Crumbs, 1, and \"Tell Ada\" has no
  // German, so it stays as it is.
  const QuestSummary expected{"Picknick",
                              QuestState::Active,
                              {{"Krümel: 1/2", QuestState::Success}, {"Tell Ada", QuestState::Active}}};
  EXPECT_THAT(dialogue.Summaries(QuestState::Active), ElementsAre(expected));
}

TEST_F(DialogueTest, ScenesStartConversationsAndHearWhatHappens) {
  Write(R"lua(Me "Hello.", Ant("Open up!", "", "Signal('Gate') SetQuestState('Picnic', 'Success')"))lua");
  dialogue.SetVariable("Heard", "");
  SceneObject& ada = Spawn(R"lua(
    local function note(word) return call("DialogueSystem.Run", "Set('Heard', Get('Heard') .. '" .. word .. " ')") end
    return object "Ada" {
      ConversationTrigger { conversation = "Talk 1", condition = "Get('Crumbs') > 0", once = true, onEnd = note "mine" },
      ConversationListener { onStart = note "start", onEnd = note "end" },
      SignalListener { signal = "Gate", onSignal = note "gate" },
      SignalListener { signal = "Other", onSignal = note "other" },
      QuestListener { quest = "Picnic", onSuccess = note "success", onActive = note "active" },
    })lua");
  auto& trigger = *ada.Get<ConversationTrigger>();
  // Crumbs is 0, so the condition fails. This attempt must not use up `once`, or the next Start
  // would do nothing.
  trigger.Start();
  EXPECT_FALSE(dialogue.IsConversationActive());

  dialogue.SetVariable("Crumbs", 1);
  trigger.Start();
  EXPECT_EQ(dialogue.Conversant(), &ada.GetTransform());
  EXPECT_EQ(*dialogue.ConversantActor()->FindField("NodeColor"), "#ff8800");
  // The first Continue reaches Ada's line, which sends the signal and sets the quest, and the
  // second ends the talk. The Start after that is ignored because of `once`.
  dialogue.Continue();
  dialogue.Continue();
  trigger.Start();
  // The order matters: the listener hears the end before the trigger's own onEnd. \"active\" is
  // missing because the quest went straight to Success, and \"other\" because no such signal was
  // sent.
  EXPECT_EQ(FromValue<std::string>(dialogue.Variable("Heard")), "start gate success end mine ");
}

TEST_F(DialogueTest, AConversantSpeaksThroughItsOwnBubbleUntilItIsDestroyed) {
  Spawn(R"lua(
    local function panel(name)
      return object(name) { active = false, RectTransform {}, Text {}, SubtitlePanel { subtitleText = ref "." } }
    end
    return {
      object "Ada" { panel "Bubble" },
      object "Screen" {
        DialogueUi { npcPanel = ref "Card", playerPanel = ref "Card", responseMenu = ref "Menu", continueButton = ref "On" },
        panel "Card",
        object "Menu" { active = false, ResponseMenu {} },
        object "On" { active = false, RectTransform {}, Button {} },
      },
    })lua");
  // Me speaks through the player's panel, which is the Card, and Ada through the panel found
  // beneath the conversant's own object.
  dialogue.StartConversation(Write("Me 'Hello.', Ant 'Hi.'"), &world.Find("Ada")->GetTransform());
  // Both panels exist throughout, but Find passes over inactive objects, so it tells which one is
  // shown.
  EXPECT_TRUE(world.Find("Card") && !world.Find("Bubble"));
  dialogue.Continue();
  EXPECT_TRUE(world.Find("Bubble") && !world.Find("Card"));
  Destroy(world.Find("Ada"));
  RunFrames(2);
  // With its conversant gone the talk ends by itself, and the continue button is hidden along with
  // it.
  EXPECT_FALSE(dialogue.IsConversationActive() || world.Find("On"));
}

TEST_F(DialogueTest, TextTablesAreMergedAndFallBackToEnglish) {
  Localization& texts = Localization::Get();
  // A row of two is English and German, with the English as its key; a row of three has a key of
  // its own. The same row in two tables is no conflict.
  texts.AddTables(Evaluate<std::vector<std::shared_ptr<TextTable>>>(R"(
    return { TextTable { { "On", "An" } }, TextTable { { "On", "An" }, { "hint", "Jump!", "" } } })"));
  texts.SetLanguage("de");
  EXPECT_EQ(texts.Text("On"), "An");
  // Passing false asks for the English text although German is set. An empty German text falls
  // back to English, and a text without a row comes back unchanged.
  EXPECT_EQ(texts.Text("On", false), "On");
  EXPECT_EQ(texts.Text("hint"), "Jump!");
  EXPECT_EQ(texts.Text("1280x720"), "1280x720");
}

TEST(LocalizationTest, RemembersItsLanguageBetweenRuns) {
  const TemporaryFolder saves;
  {
    // The block ends the first world before the second opens the same folder, so the language can
    // only come back from what was saved.
    const World first({.saves = saves.Path()});
    Localization::Get().SetLanguage("de");
  }
  const World second({.saves = saves.Path()});
  EXPECT_EQ(Localization::Get().Language(), "de");
}

}  // namespace
}  // namespace Engine
