/*
 * Walks through all the dialogue books and compiles their scripts and conditions without running
 * them, and checks that their texts have a German version.
 */
#include "engine/dialogue/dialogue_system.h"
#include "engine/script/sandbox.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using DialogueBooksTest = ProjectTest;

// Scripts are compiled only when they are reached, and a playtest doesn't reach every branch.
TEST_F(DialogueBooksTest, EveryScriptCompilesAndEveryTextIsTranslated) {
  Sandbox lua;
  const auto check = [&](const std::string& code) {
    EXPECT_EQ(FailureOf([&] { lua.Compile(code, code); }), "");
  };
  const auto checkText = [](const Translations& text) {
    // Either both sides are true or neither is: a text without German passes only if it is empty
    // altogether.
    EXPECT_EQ(text.german.empty(), text.IsEmpty()) << text.english;
  };

  for (const auto& book : DialogueSystem::Get().Books()) {
    for (const Quest& quest : book->quests) {
      checkText(quest.title);
      std::ranges::for_each(quest.entries, checkText);
    }
    for (const Conversation& conversation : book->conversations) {
      SCOPED_TRACE(conversation.title);
      for (const DialogueStep& step : conversation.Steps()) {
        // A condition is an expression, which Lua compiles only as part of a statement. An empty
        // one becomes a bare return, which is valid.
        check("return " + step.entry->condition);
        check(step.entry->script);
        checkText(step.entry->text);
      }
    }
  }
}

}  // namespace
}  // namespace Engine
