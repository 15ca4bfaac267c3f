/*
 * Checks the stopwatch text of FormatTime and how a dictionary is loaded from two parallel lists.
 */
#include "game/core/utils.h"

#include "game/core/serialized_dictionary.h"
#include "tests/support/world_test.h"

namespace Scripts::Utils {
namespace {

TEST(FormatTime, ReadsLikeAStopwatch) {
  // Tenths are cut off, so 5.25 gives 05.2, but 59.9996 is close enough to 60 to become 01:00.0.
  // Hours are dropped: 3723.4 seconds are 1:02:03.4 and read 02:03.4.
  const std::pair<float, const char*> cases[] = {
      {0, "00.0"},           {5.25f, "05.2"}, {59.99f, "59.9"},     {83.07f, "01:23.0"},
      {59.9996f, "01:00.0"}, {3600, "00.0"},  {3723.4f, "02:03.4"}, {NAN, "00.0"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text) << seconds;
}

using Dictionaries = WorldTest;

TEST_F(Dictionaries, LoadPairsUpToTheShorterListAndTheLastOfARepeatedKey) {
  // "c" has no value and is left out; the second "a" replaces 1 with 3.
  const auto loaded = Evaluate<SerializedDictionary<std::string, int>>(
      R"(return { keyData = { "a", "b", "a", "c" }, valueData = { 1, 2, 3 } })");
  EXPECT_THAT(loaded, testing::ElementsAre(testing::Pair("a", 3), testing::Pair("b", 2)));
}

}  // namespace
}  // namespace Scripts::Utils
