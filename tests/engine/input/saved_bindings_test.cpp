#include <fstream>

#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/input/binding_overrides.h"
#include "engine/input/input.h"
#include "engine/input/input_prompts.h"
#include "engine/script/content.h"
#include "engine/storage/json_text.h"
#include "engine/storage/key_value_file.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

/// Two games on one saves folder: B's rebinds are written while A plays.
class SavedBindings : public testing::Test {
 protected:
  /// One run of game A, with the player's input taken up.
  void Play(const std::function<void(Input&)>& run) const {
    World world({.saves = folder.Path()});
    Input& input = Input::Get();
    input.SetAssets({FromValue<std::shared_ptr<InputActionAsset>>(
        world.Get<Content>().Evaluate("return import 'input/game'"))});
    InputPrompts::Get().InitializePlayerInput();
    run(input);
  }

  /// What game B leaves in the file, all its overrides in one string as every game writes them.
  void Theirs(const std::string& bindings) const {
    KeyValueFile(folder.Path() / "preferences.json")
        .Set("Button-Rebinds", R"({"bindings":[)" + bindings + "]}");
  }

  /// The text of the bindings in the file, or of another key; empty when there is none.
  std::string Saved(const std::string& key = "Button-Rebinds") const {
    const KeyValueFile::Items items = KeyValueFile::Parse(ReadFile(folder.Path() / "preferences.json")).items;
    const auto found = items.find(key);
    const std::string* text = found == items.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "";
  }

  static void Rebind(Input& input, std::string_view action, const std::string& path) {
    ASSERT_TRUE(input.FindAction(action)->ApplyOverride(0, path));
    InputPrompts::Get().SaveOverrides();
  }

  static void Reset(Input& input, std::string_view action) {
    input.FindAction(action)->RemoveOverrides();
    InputPrompts::Get().SaveOverrides();
  }

  static std::string PathOf(Input& input, std::string_view action, size_t binding = 0) {
    return input.FindAction(action)->bindings.at(binding).EffectivePath();
  }

  TemporaryFolder folder;
  static constexpr const char* kSprintToK =
      R"({"action":"Player/Sprint","id":"Player/Sprint <Keyboard>/left shift","path":"<Keyboard>/K"})";
  static constexpr const char* kJumpToJ =
      R"({"action":"Player/Jump","id":"Player/Jump <Keyboard>/space","path":"<Keyboard>/J"})";
  static constexpr const char* kJumpToK =
      R"({"action":"Player/Jump","id":"Player/Jump <Keyboard>/space","path":"<Keyboard>/K"})";
  /// A binding that only a later version of the game has.
  static constexpr const char* kLater =
      R"({"action":"Later/Glide","id":"Later/Glide <Keyboard>/g","path":"<Keyboard>/h"})";
};

TEST_F(SavedBindings, EachGameCarriesOnlyItsOwnRebindsAndResets) {
  // A rebinds Jump to J while B rebinds Sprint to K.
  Play([&](Input& input) {
    Theirs(kSprintToK);
    ASSERT_TRUE(input.FindAction("Player/Jump")->ApplyOverride(0, "<Keyboard>/J"));
    InputPrompts::Get().SaveOverrides();
  });
  Play([&](Input& input) {
    EXPECT_EQ(PathOf(input, "Player/Jump"), "<Keyboard>/j");
    EXPECT_EQ(PathOf(input, "Player/Sprint"), "<Keyboard>/k");
  });

  // A resets Jump while B, which holds both, unbinds a direction; a binding that A doesn't know stays.
  Play([&](Input& input) {
    Theirs(fmt::format(R"({}, {}, {}, {{"action":"Player/Move","id":"{}","path":""}})", kJumpToJ, kSprintToK,
                       kLater, input.FindAction("Player/Move")->bindings.at(0).id));
    input.FindAction("Player/Jump")->RemoveOverrides();
    InputPrompts::Get().SaveOverrides();
  });
  Play([&](Input& input) {
    EXPECT_EQ(PathOf(input, "Player/Jump"), "<Keyboard>/space");
    EXPECT_EQ(PathOf(input, "Player/Sprint"), "<Keyboard>/k");
    EXPECT_EQ(PathOf(input, "Player/Move"), "");
  });
  EXPECT_THAT(Saved(), testing::HasSubstr(kLater));
}

// B's rebind comes between A's start and A's own change of the same binding, or of another that takes B's
// key; A's change is the later one and lasts, as it would in one game, also where A held that binding so.
TEST_F(SavedBindings, TheLaterChangeOfTwoGamesLasts) {
  const struct {
    const char* what;
    std::function<void(Input&)> before;  ///< changes of A's last run, which A holds
    const char* theirs;
    std::function<void(Input&)> mine;
    std::map<std::string, std::string> then;  ///< every action's first binding at the next start
  } cases[] = {
      {"A resets Jump, which A holds at Space",
       {},
       kJumpToJ,
       [](Input& input) { Reset(input, "Player/Jump"); },
       {{"Player/Jump", "<Keyboard>/space"}}},
      {"A binds Jump to J again",
       [](Input& input) { Rebind(input, "Player/Jump", "<Keyboard>/J"); },
       kJumpToK,
       [](Input& input) { Rebind(input, "Player/Jump", "<Keyboard>/J"); },
       {{"Player/Jump", "<Keyboard>/j"}}},
      {"A binds Interact to B's K for Jump",
       {},
       kJumpToK,
       [](Input& input) { Rebind(input, "Player/Interact", "<Keyboard>/k"); },
       {{"Player/Interact", "<Keyboard>/k"},
        {"Player/Jump", ""},
        {"Player/Sprint", "<Keyboard>/left shift"}}},
      {"A resets Jump to the Space that B gave Interact",
       [](Input& input) { Rebind(input, "Player/Jump", "<Keyboard>/J"); },
       R"({"action":"Player/Interact","id":"Player/Interact <Keyboard>/e","path":"<Keyboard>/space"})",
       [](Input& input) { Reset(input, "Player/Jump"); },
       {{"Player/Jump", "<Keyboard>/space"}, {"Player/Interact", ""}}},
      {"A binds Interact to Jump's Space, which B gave back to Jump",
       [](Input& input) { Rebind(input, "Player/Jump", "<Keyboard>/J"); },
       "",
       [](Input& input) { Rebind(input, "Player/Interact", "<Keyboard>/space"); },
       {{"Player/Interact", "<Keyboard>/space"}, {"Player/Jump", ""}}},
      {"A binds a key that B gave an action of another map",
       {},
       R"({"action":"UI/Back","id":"UI/Back <Keyboard>/escape","path":"<Keyboard>/k"})",
       [](Input& input) { Rebind(input, "Player/Jump", "<Keyboard>/k"); },
       {{"Player/Jump", "<Keyboard>/k"}, {"UI/Back", "<Keyboard>/k"}}},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.what);
    std::filesystem::remove(folder.Path() / "preferences.json");
    if (step.before) Play(step.before);
    Play([&](Input& input) {
      Theirs(step.theirs);
      step.mine(input);
    });
    Play([&](Input& input) {
      for (const auto& [action, path] : step.then) EXPECT_EQ(PathOf(input, action), path) << action;
    });
  }
}

// Bindings of another type than a text are kept aside as damaged ones are, by their JSON, and what still
// reads of them is used.
TEST_F(SavedBindings, BindingsOfAnotherTypeAreNotLost) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string kept = R"({"bindings": [)" + std::string(kSprintToK) + "]}";
  const std::string cases[] = {"42", "-0.5", "true", "[1, 2]", "null", deep, kept};
  const std::filesystem::path file = folder.Path() / "preferences.json";
  for (const std::string& saved : cases) {
    SCOPED_TRACE(saved.substr(0, 20));
    std::ofstream(file) << "{\n  \"Button-Rebinds\": " + saved + "\n}\n";
    const LogCapture log;
    Play([&](Input& input) { Rebind(input, "Player/Jump", "<Keyboard>/J"); });
    EXPECT_EQ(Saved("Button-Rebinds.damaged-1"), saved);
    EXPECT_THAT(Saved(), testing::HasSubstr("<Keyboard>/j"));
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("Button-Rebinds.damaged-1")));
    // What still reads of them is used and saved again.
    if (saved == kept) {
      EXPECT_THAT(Saved(), testing::HasSubstr(kSprintToK));
    }
  }
}

// Beside the bindings, their text may hold what a later version of the game wrote; it stays as it was, of a
// text that is cut short too.
TEST_F(SavedBindings, WhatElseTheirTextHoldsStays) {
  const std::string sprint = kSprintToK;
  const std::string jump =
      R"({"action":"Player/Jump","id":"Player/Jump <Keyboard>/space","path":"<Keyboard>/j"})";
  const struct {
    std::string theirs;
    std::string then;
  } cases[] = {
      {R"({"version": 3, "bindings": [)" + sprint + R"(], "by": {"game": [1, 2]}})",
       R"({"version":3,"bindings":[)" + sprint + "," + jump + R"(],"by":{"game": [1, 2]}})"},
      {R"({"version": 3, "bindings": [)" + sprint + R"(, {"action":)",
       R"({"version":3,"bindings":[)" + sprint + "," + jump + "]}"},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.theirs);
    std::filesystem::remove(folder.Path() / "preferences.json");
    KeyValueFile(folder.Path() / "preferences.json").Set("Button-Rebinds", step.theirs);
    Play([&](Input& input) { Rebind(input, "Player/Jump", "<Keyboard>/J"); });
    EXPECT_EQ(Saved(), step.then);
  }
}

// Lists nested past all reason make the text damaged, so that reading it can't overflow the stack: it is
// kept aside, and what still reads of it is used. Brackets in a string don't count.
TEST_F(SavedBindings, BindingsNestedPastAllReasonAreDamaged) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  Theirs(std::string(kSprintToK) + "," + deep);
  const std::string damaged = Saved();
  Play([&](Input& input) {
    EXPECT_EQ(PathOf(input, "Player/Sprint"), "<Keyboard>/k");
    Rebind(input, "Player/Jump", "<Keyboard>/J");
  });
  EXPECT_EQ(Saved("Button-Rebinds.damaged-1"), damaged);
  Play([&](Input& input) {
    EXPECT_EQ(PathOf(input, "Player/Sprint"), "<Keyboard>/k");
    EXPECT_EQ(PathOf(input, "Player/Jump"), "<Keyboard>/j");
  });

  std::filesystem::remove(folder.Path() / "preferences.json");
  Theirs(fmt::format(R"({}, {{"action":"Player/Jump","id":"{}","path":"\"{}"}})", kSprintToK,
                     std::string(100000, '['), std::string(100000, '{')));
  const LogCapture log;
  Play([&](Input& input) { EXPECT_EQ(PathOf(input, "Player/Sprint"), "<Keyboard>/k"); });
  EXPECT_THAT(log.warnings, testing::Not(testing::Contains(testing::HasSubstr("damaged"))));

  // A member beside them nested past all reason is kept only aside, so that their text reads whole again and
  // the next rebinds set nothing more aside.
  std::filesystem::remove(folder.Path() / "preferences.json");
  KeyValueFile(folder.Path() / "preferences.json")
      .Set("Button-Rebinds", R"({"version": )" + deep + R"(, "bindings": [)" + kSprintToK + "]}");
  for (const char* key : {"<Keyboard>/J", "<Keyboard>/L"}) {
    Play([&](Input& input) { Rebind(input, "Player/Jump", key); });
  }
  Play([&](Input& input) { EXPECT_EQ(PathOf(input, "Player/Jump"), "<Keyboard>/l"); });
  EXPECT_THAT(Saved("Button-Rebinds.damaged-1"), testing::StartsWith(R"({"version": [[[)"));
  EXPECT_TRUE(Saved("Button-Rebinds.damaged-2").empty());
  EXPECT_FALSE(NestsTooDeep(Saved())) << Saved().size();
}

}  // namespace
}  // namespace Engine
