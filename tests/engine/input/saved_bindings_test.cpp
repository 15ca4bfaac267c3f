#include "engine/base/paths.h"
#include "engine/input/binding_overrides.h"
#include "engine/input/input.h"
#include "engine/input/input_prompts.h"
#include "engine/script/content.h"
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

  static std::string PathOf(Input& input, std::string_view action, size_t binding = 0) {
    return input.FindAction(action)->bindings.at(binding).EffectivePath();
  }

  TemporaryFolder folder;
  static constexpr const char* kSprintToK =
      R"({"action":"Player/Sprint","id":"Player/Sprint <Keyboard>/left shift","path":"<Keyboard>/K"})";
  static constexpr const char* kJumpToJ =
      R"({"action":"Player/Jump","id":"Player/Jump <Keyboard>/space","path":"<Keyboard>/J"})";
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
  const std::string saved = std::get<std::string>(
      KeyValueFile::Parse(ReadFile(folder.Path() / "preferences.json")).items.at("Button-Rebinds"));
  EXPECT_THAT(saved, testing::HasSubstr(kLater));
}

}  // namespace
}  // namespace Engine
