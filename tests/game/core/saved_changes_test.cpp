#include <fstream>

#include "engine/base/paths.h"
#include "engine/storage/key_value_file.h"
#include "tests/support/world_test.h"
#include "tools/playtest/playtest.h"

namespace Engine {
namespace {

// Game A plays on a saves folder while game B, another copy on the same folder, changes one key there. What
// A's player then changes must leave B's key as B wrote it.
TEST(SavedChanges, AChangeWritesOnlyTheKeysItChanged) {
  using Item = KeyValueFile::Item;
  const struct {
    const char* change;  ///< What A's player does after B wrote `key`.
    const char* key;
    Item theirs;
    const char* mine;  ///< A key that A's change does write, if any.
    const char* scene = "scenes/hazards.lua";
  } cases[] = {
      {"settings:SetControlScheme('CharacterBased')", "GrassShaderEnabled", false, "ControlScheme"},
      {"settings:SetGrassShaderEnabled(false)", "ControlScheme", 1.0, "GrassShaderEnabled"},
      {"key('W', true) wait(0.1) wheel(3) wait(0.1)", "FovZoomIndex", 2.0, "FovZoom"},
      {"wardrobe:Back()", "BodyColor", 5.0, nullptr, "scenes/yard.lua"},
  };
  for (const auto& [change, key, theirs, mine, scene] : cases) {
    SCOPED_TRACE(key);
    const TemporaryFolder saves;
    const std::filesystem::path file = saves.Path() / "save.json";
    const std::string before = R"({"GrassShaderEnabled": true, "ControlScheme": 0, "FovZoomIndex": 1,
        "BodyColor": 3})";
    std::ofstream(file) << before;
    {
      Playtest play({.saves = saves.Path()});
      play.Define("theirs", 0, [&, key = key, theirs = theirs](Values) {
        KeyValueFile(file).Set(key, theirs);
        return Value();
      });
      play.Run(fmt::format(R"(
        start "{}"
        wait(0.2)
        local settings = find("SettingsController").SettingsController
        local wardrobe = find("WardrobeWindow") and find("WardrobeWindow").WardrobeMenu
        if wardrobe then
          find("GameController").GameController:SetActiveMenuWindow("Wardrobe")
          wardrobe:OpenPickerWindow("Body")
        end
        theirs()
        {})",
                           scene, change));
    }
    const KeyValueFile::Items items = KeyValueFile::Parse(ReadFile(file)).items;
    EXPECT_EQ(items.at(key), theirs) << ReadFile(file);
    if (mine) {
      EXPECT_NE(KeyValueFile::Parse(before).items[mine], items.at(mine)) << mine;
    }
  }
}

}  // namespace
}  // namespace Engine
