/*
 * Feeds whole command lines to RunCommandLine and compares which command ran, and with which
 * values, as one string. CallOf builds a fixed list of recording commands for that, so a test case
 * is just a line and the expected text. The fixture tests then spawn debugging components from
 * scene text and step the world by frames or seconds to measure what they do.
 */
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/console/debug_command.h"
#include "game/core/script.h"
#include "tests/support/world_test.h"

namespace Scripts {
namespace {

/// The call that a line leads to, as text; empty when there is none.
std::string CallOf(std::string_view line, char decimalSeparator = '.') {
  std::string call;
  DebugCommands commands;
  // The arguments after the id serve only to deduce the parameter types; their values are dropped.
  // The command appends its id and then each value in brackets, so a line that ran two commands
  // would show both.
  const auto add = [&]<class... Args>(const char* id, Args...) {
    commands.push_back(std::make_shared<DebugCommand<Args...>>(id, "", [&call, id](Args... values) {
      call += id;
      ((call += fmt::format("[{}]", values)), ...);
    }));
  };
  add("help");
  add("coins", 0);
  add("reach", 0.0f);
  // The three commands named go differ only in their parameters. The one with a string comes first
  // but takes a single word, so "go 1 2" passes it by and reaches the one with two floats.
  add("go", std::string());
  add("go", 0.0f, 0.0f);
  add("go", 0.0f, 0.0f, 0.0f);
  RunCommandLine(line, commands, decimalSeparator);
  return call;
}

// A name may stand inside a longer word, as in "unhelpful", but the number of words must fit too:
// "go help" has a word too many for help, so go takes it. A space at the end counts as the start
// of an empty word, hence "go[]".
TEST(CommandLine, RunsTheFirstCommandThatIsNamedAndFitsTheWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"help", "help"},
      {"unhelpful", "help"},
      {"coins +5", "coins[5]"},
      {"coins -2147483648", "coins[-2147483648]"},
      {"reach -1.5e1", "reach[-15]"},
      {"reach .5", "reach[0.5]"},
      {"go home", "go[home]"},
      {"go ", "go[]"},
      {"go help", "go[help]"},
      {"go 1 2", "go[1][2]"},
      {"go 1 2 3", "go[1][2][3]"},
  };
  for (const auto& [line, call] : cases) EXPECT_EQ(CallOf(line), call) << line;
  // With a comma as the separator, a point is still accepted.
  EXPECT_EQ(CallOf("go 1,5 2.5", ','), "go[1.5][2.5]");
}

TEST(CommandLine, RunsNothingForAMalformedLine) {
  for (const char* line :
       {"",           " ",         "Help",       "help me",          "help ",     "coins",     "coins ",
        "coins  5",   "coins 5x",  "coins 1.5",  "coins 2147483648", "coins +-5", "coins ++5", "coins go",
        "reach 1e39", "reach nan", "reach -inf", "reach 0x1p2",      "reach 1,5", "reach 1e",  "go 1 2 x",
        "go 1 2 3 4"}) {
    EXPECT_EQ(CallOf(line), "") << line;
  }
  // The explicit length of 8 keeps the zero character as part of the word, after the seven of
  // "coins 5".
  EXPECT_EQ(CallOf(std::string("coins 5\0", 8)), "");
  EXPECT_EQ(CallOf("coins " + std::string(100000, '9')), "");
}

using DebuggingAids = ProjectTest;

TEST_F(DebuggingAids, AConstantVelocityOutlastsGravity) {
  SceneObject& ball = Spawn(R"(return object "Ball" {
    Rigidbody {}, SphereCollider {}, ConstantVelocity { constantVelocity = { 3, 0, 0 } } })");
  RunFor(2);
  EXPECT_THAT(ball.Get<Rigidbody>()->Velocity(), IsNear(Vec3(3, 0, 0), 0.6f));
}

TEST_F(DebuggingAids, AGooglyBodyLagsBouncesAndRestsInStoppedTime) {
  Transform& head = Spawn(R"(return object "Head" {
    GooglyBody { body = ref "Wig", gravityMultiplier = 0 }, object "Wig" {} })")
                        .GetTransform();
  const Transform& wig = *head.FindChild("Wig");
  // Lets the body start with the head at rest, before the head is moved.
  RunFrames(1);
  head.SetPosition({0, -0.02f, 0});  // Sends it up at 1 a second.
  RunFrames(13);
  EXPECT_FLOAT_EQ(wig.LocalPosition().y, 0.25f);
  RunFrames(10);
  // Ten frames of 0.02 seconds are 0.2 seconds; falling back at 0.4 a second takes 0.08 off 0.25,
  // which leaves 0.17.
  EXPECT_NEAR(wig.LocalPosition().y, 0.25f - 0.4f * 0.2f, 1e-4f);

  Time::SetScale(0);
  head.SetPosition({0, 5, 0});
  RunFrames(3);
  EXPECT_NEAR(wig.LocalPosition().y, 0.17f, 1e-4f);
}

TEST_F(DebuggingAids, TheFrameCounterShowsEachSecondOfGameTime) {
  const Text& label =
      *Spawn(R"(return object "Fps" { RectTransform {}, Text {}, FPSCounter {} })").Get<Text>();
  RunFor(0.5f);
  Time::SetScale(0);
  // In real time these frames would be far more than a second, so a counter that ignored the time
  // scale would have filled the label.
  RunFrames(200);
  EXPECT_EQ(label.GetText(), "");
  Time::SetScale(1);
  // Brings the game time to 1.1 seconds, just past the first full one; frames of 0.02 seconds make
  // about 50.
  RunFor(0.6f);
  EXPECT_NEAR(std::stoi(label.GetText()), 50, 1);
}

}  // namespace
}  // namespace Scripts
