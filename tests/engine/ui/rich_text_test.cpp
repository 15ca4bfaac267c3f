/*
 * Checks how marked-up text becomes letters, how letters break into lines, and how an image
 * becomes a distance field. The text tests flatten letters with Plain, so that a whole result
 * compares as one string.
 */
#include "engine/ui/rich_text.h"

#include "tests/support/world_test.h"

namespace Engine {
namespace {

using RichTextTest = ProjectTest;

std::u32string Plain(std::span<const Letter> letters) {
  std::u32string plain;
  for (const Letter& letter : letters) plain += letter.sprite ? U'@' : letter.code;
  return plain;
}

TEST_F(RichTextTest, TagsNestAndBrokenOnesShowAsText) {
  // A broken or unknown tag stays as literal text. In the last case each stray byte gives one
  // question mark, and so does the unfinished pair at the end.
  const std::pair<std::string, std::u32string> cases[] = {
      {"<b>Grö</b>ße<br>€", U"Größe\n€"},
      {"<sprite name=\"star\"> <style=Player/Move>", U"@ @@@@"},
      {"1 < 2 <b>and</b> 3 > 2", U"1 < 2 and 3 > 2"},
      {"<color=#zz>a</color></b>", U"<color=#zz>a</color></b>"},
      {"<size=0%><size=9><sprite name=\"nil\"><style=No/Such>",
       U"<size=0%><size=9><sprite name=\"nil\"><style=No/Such>"},
      {"<sprite name=\"open <", U"<sprite name=\"open <"},
      {"a\xC3 \x80\xFF\xE2\x82", U"a? ???"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(Plain(ParseRichText(text)), plain) << text;

  const std::vector<Letter> letters = ParseRichText("<color=#f00>a<i><color=#00f>b</color>c</i></color>d");
  // Closing the inner colour must bring back the outer red, not clear it.
  EXPECT_EQ(letters[1].color, (Color{0, 0, 1}));
  EXPECT_EQ(letters[2].color, (Color{1, 0, 0}));
  EXPECT_TRUE(letters[2].italic);
  EXPECT_FALSE(letters[3].color || letters[3].italic);
}

TEST_F(RichTextTest, LinesBreakAtSpacesAndHyphensAndOnlyThenInsideAWord) {
  const auto broken = [](std::string_view text, float width) {
    const std::vector<Letter> letters = ParseRichText(text, true);
    std::u32string result;
    for (const TextLine& line : BreakLines(letters, width)) {
      // The bar ends each line, so empty lines show up in the result.
      result += Plain(std::span(letters).subspan(line.begin, line.end - line.begin)) + U"|";
    }
    return result;
  };
  const float fourLetters = LabelWidth("oooo");
  // The space at a break is dropped but the hyphen stays on its line.
  EXPECT_EQ(broken("oooo oo-ooo\n\no", fourLetters), U"oooo|oo-|ooo||o|");
  EXPECT_EQ(broken("o oooooo", fourLetters), U"o|oooo|oo|");
  // Even with no width a line takes one letter, or breaking would never advance.
  EXPECT_EQ(broken("oo", 0), U"o|o|");
  EXPECT_EQ(broken("", 1), U"|");
}

TEST(DistanceFieldTest, ADiscGivesItsExactDistances) {
  GrayImage disc{100, 100, {}};
  for (int i = 0; i < 100 * 100; ++i) {
    disc.pixels.push_back(
        static_cast<uint8_t>(255 * Clamp01(30.5f - glm::distance(Vec2(i % 100, i / 100), Vec2(49.5f)))));
  }
  const GrayImage field = DistanceField(disc, 8);
  for (int i = 0; i < 50 * 50; ++i) {
    // The field is half the size, so the radius of 30 becomes 15. Depth 0 is stored as 128, and
    // depth 4 as about 192.
    const float depth = std::clamp(15 - glm::distance(Vec2(i % 50, i / 50), Vec2(24.5f)), -8.0f, 8.0f);
    ASSERT_NEAR((field.pixels[i] - 128) / 127.5f * 8, depth, 0.45f) << i;
  }
}

}  // namespace
}  // namespace Engine
