#include <fstream>

#include "game/settings/settings_controller.h"
#include "tests/support/world_test.h"
#include "tools/playtest/playtest.h"

namespace Scripts {
namespace {

using Singletons::SettingsController;

SettingsController& Settings() { return *SettingsController::Instance(); }

// Any language that a system may report comes back as it was stored, and the menus show it as English; a
// number that names none, or a value of another type, reads as English.
TEST(Language, AStoredLanguageComesBackWhetherOrNotTheMenusOfferIt) {
  struct Case {
    const char* stored;
    int read;
    int shown;  ///< The entry of the menus' selector.
  };
  constexpr int kEnglish = 10;
  for (const Case& step : {Case{"28", 28, 0}, Case{"0", 0, 0}, Case{"42", 42, 0}, Case{"15", 15, 1},
                           Case{"43", kEnglish, 0}, Case{"-1", kEnglish, 0}, Case{"\"pt\"", kEnglish, 0}}) {
    SCOPED_TRACE(step.stored);
    const TemporaryFolder saves;
    std::ofstream(saves.Path() / "save.json") << R"({"Language": )" << step.stored << "}";
    Playtest play({.saves = saves.Path()});
    play.Run(R"(start "scenes/hazards.lua")");
    EXPECT_EQ(static_cast<int>(Settings().Language()), step.read);
    EXPECT_EQ(Settings().GetDefaultValue(General::DefaultSettingType::Language), step.shown);
  }
}

TEST(Language, ALanguageThatTheMenusDoNotOfferIsStillThereAfterARestart) {
  const TemporaryFolder saves;
  Playtest play({.saves = saves.Path()});
  play.Run(R"(start "scenes/hazards.lua")");
  Settings().SetLanguage(SystemLanguage{28});
  play.Run(R"(
    restart()
    start "scenes/hazards.lua"
    local language = find("SettingsController").SettingsController.Language
    assert(language == "Portuguese", language))");
  EXPECT_FALSE(Settings().GetLanguage());
}

}  // namespace
}  // namespace Scripts
