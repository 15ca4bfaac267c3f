/*
 * Runs Lua content through the loader and checks the objects it makes, the messages it fails with
 * and what the world holds afterwards. Most tests spawn content from a string; the last writes
 * scene files to a temporary folder and loads them by path. Failures surface in two ways: Spawn
 * throws to its caller, while a requested scene load logs its error during the next frame.
 */
#include <fstream>

#include "engine/base/paths.h"
#include "tests/engine/scene/probe.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using ContentLoading = WorldTest;

TEST_F(ContentLoading, EachCopyOfAPrefabFindsItsOwnParts) {
  // Both lamps hold a "Bulb", and each copy's ref finds the one beneath itself. Left gives no
  // mood, so that option is nil there, and the nil among Right's items is skipped.
  Spawn(R"(
    local lamp = prefab(function(options)
      return { Probe { other = ref "Bulb", mood = options.mood }, object "Shade" { object "Bulb" {} } }
    end)
    return { lamp "Left" { at = { -1, 0, 0 } }, lamp "Right" { mood = "Jumpy", nil, object "Moth" {} },
             object "Switch" { Probe { other = ref "Right/Bulb", onPoke = call("Probe.Add", 5) } } })");
  EXPECT_EQ(The<Probe>("Left").other->Owner().Path(), "Left/Shade/Bulb");
  EXPECT_EQ(The<Probe>("Right").other->Owner().Path(), "Right/Shade/Bulb");
  EXPECT_EQ(The<Probe>("Switch").other, The<Probe>("Right").other);
  EXPECT_EQ(The<Probe>("Right").mood, Probe::Mood::Jumpy);
  EXPECT_EQ(The<Transform>("Left").Position().x, -1);
  EXPECT_TRUE(world.Find("Right/Moth"));
  // The call names no object and reaches the Probe of Left, the first in the scene. Its own 5
  // takes the place of the raised 1.
  The<Probe>("Switch").onPoke.Raise(1);
  EXPECT_EQ(The<Probe>("Left").count, 5);
}

TEST_F(ContentLoading, BadContentNamesItsLineAndObjectAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"Probe { cuont = 1 }", "no field cuont"},
      {"Probe { count = 1.5 }", "count: expected a whole number"},
      {"Probe { mood = 'Angry' }", "\"Calm\", \"Jumpy\""},
      {"Probe { other = ref 'Nobody' }", "no object \"Nobody\""},
      {"Probe { friends = { ref 'Root' } }", "Root has no Probe"},
      {"Probe { onPoke = call(ref '.', 'Probe.Explode') }", "no member Explode"},
      {"Probe { onPoke = call(ref '.', 'Probe.Add', 'two') }", "expected a whole number"},
      {"object 'Part' { at = { 1, 2 } }", "expected 3 numbers"},
      {"object 'Part' { layer = 'Nowhere' }", "no layer"},
  };
  for (const auto& [item, complaint] : cases) {
    const std::string content =
        fmt::format("local root = object 'Root' {{ object 'Thing' {{\n{} }} }} return root", item);
    EXPECT_THAT(FailureOf([&] { Spawn(content); }),
                AllOf(HasSubstr("content:2"), HasSubstr("Root/Thing"), HasSubstr(complaint)));
  }
  EXPECT_THAT(
      FailureOf([&] { Spawn("local p = prefab(function() return {} end)\nlocal a = p 'A' { size = 1 }"); }),
      HasSubstr("content:2: A has no option size"));
  EXPECT_THAT(FailureOf([&] { Spawn("import '../run'"); }), HasSubstr("not the name of a file"));
  // Objects built before a failure are gone too, such as the Part inside Thing.
  EXPECT_TRUE(world.Roots().empty());
}

TEST_F(ContentLoading, MergeKeepsItemsInOrderAcrossGapsAndFarPositions) {
  // The gap is what `condition and item or nil` leaves; a far position must cost no more than a near one.
  Spawn(R"(
    local items = merge({ object "A" {}, nil, object "B" {}, name = "first" },
                        { [1e12] = object "D" {}, [2] = object "C" {}, name = "second" })
    assert(items.name == "second" and #items == 4)
    return object "Root" { items[1], items[2], items[3], items[4] })");
  std::vector<std::string> names;
  for (const Transform* child : world.Find("Root")->GetTransform().Children())
    names.push_back(child->Owner().Name());
  EXPECT_THAT(names, ElementsAre("A", "B", "C", "D"));
}

TEST_F(ContentLoading, ALoadKeepsSurvivorsAndABadOneKeepsTheScene) {
  const TemporaryFolder folder;
  const auto scene = [&](const char* name, const char* content) {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is used.
    std::ofstream(folder.Path() / name) << content;
    return (folder.Path() / name).string();
  };
  const Ref<SceneObject> survivor = Spawn(R"(return { object "Survivor" {}, object "Mortal" {} })");
  world.KeepAcrossScenes(*survivor);

  LogCapture log;
  for (const std::string& bad :
       {scene("bad.lua", "return { object 'X' { Probe { no = 1 } } }"), std::string("Nowhere")}) {
    // This just asks for the load; the frame after it does the work and logs the failure.
    world.LoadScene(bad);
    RunFrames(1);
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("bad.lua:1"), HasSubstr("no scene named \"Nowhere\"")));
  world.LoadScene(scene("good.lua", "return { object 'New' {} }"));
  // The old scene is still there, after two failed loads and with the good one pending until the
  // next frame.
  EXPECT_TRUE(world.Find("Mortal"));
  RunFrames(1);
  EXPECT_TRUE(survivor && world.Find("New") && !world.Find("Mortal"));
}

}  // namespace
}  // namespace Engine
