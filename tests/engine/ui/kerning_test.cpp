#include "engine/ui/kerning.h"

#include "engine/ui/fonts.h"
#include "engine/ui/rich_text.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

/// A positioning table in the making: big-endian words, and offsets filled in once their targets exist.
struct Table {
  std::vector<uint8_t> bytes;

  size_t At() const { return bytes.size(); }
  size_t Put(std::initializer_list<int> words) {
    const size_t at = At();
    for (const int word : words) {
      bytes.push_back(static_cast<uint8_t>(word >> 8 & 0xFF));
      bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    }
    return at;
  }
  void Point(size_t field, size_t from, size_t to) {
    bytes[field] = static_cast<uint8_t>((to - from) >> 8);
    bytes[field + 1] = static_cast<uint8_t>(to - from);
  }
};

/// Glyph 10 has a list of pairs; 10 to 12 have classes; an extension lookup adds 11 before 40.
std::vector<uint8_t> SmallTable() {
  Table t;
  t.Put({1, 0, 0, 0, 0});  // Version 1.0, the scripts (unread), the features, the lookups.
  const size_t features = t.Put({2, 'k' << 8 | 'e', 'r' << 8 | 'n', 0, 'l' << 8 | 'i', 'g' << 8 | 'a', 0});
  t.Point(6, 0, features);
  const size_t kern = t.Put({0, 3, 1, 0, 1});  // Lookup 1 named before 0, and 1 twice.
  t.Point(features + 6, features, kern);
  const size_t liga = t.Put({0, 1, 0});
  t.Point(features + 12, features, liga);

  const size_t lookups = t.Put({2, 0, 0});
  t.Point(8, 0, lookups);
  const size_t first = t.Put({2, 0, 2, 0, 0});  // Pair adjustments: a list, then classes.
  t.Point(lookups + 2, lookups, first);

  const size_t list = t.Put({1, 0, 0x4, 0, 1, 0});
  t.Point(first + 6, first, list);
  t.Point(list + 2, list, t.Put({1, 1, 10}));
  t.Point(list + 10, list, t.Put({2, 20, -50, 30, 40}));

  const size_t grid = t.Put({2, 0, 0x5, 0, 0, 0, 2, 2, 0, 0, 99, -7, 0, 0, 5, -11});
  t.Point(first + 8, first, grid);
  t.Point(grid + 2, grid, t.Put({2, 1, 10, 12, 0}));
  t.Point(grid + 8, grid, t.Put({1, 10, 3, 0, 1, 1}));
  t.Point(grid + 10, grid, t.Put({2, 1, 40, 41, 1}));

  const size_t second = t.Put({9, 0, 1, 0});
  t.Point(lookups + 4, lookups, second);
  const size_t extension = t.Put({1, 2, 0, 8});
  t.Point(second + 6, second, extension);
  const size_t far = t.Put({1, 0, 0x4, 0, 1, 0});
  t.Point(far + 2, far, t.Put({1, 1, 11}));
  t.Point(far + 10, far, t.Put({1, 40, -3}));
  return t.bytes;
}

TEST(KerningTest, ListsClassesAndExtensionsAddUpByLookup) {
  const Kerning kerning(SmallTable());
  const struct {
    uint16_t left, right;
    int value;
  } cases[] = {
      {10, 20, -50},                // From the list; the grid after it is not asked.
      {10, 30, 40},  {10, 40, -7},  // Not in the list, so the grid gives it, past its placement.
      {11, 40, -14},                // The grid's -11, and the extension's -3.
      {12, 50, 0},                  // A second glyph of no class.
      {13, 40, 0},                  // A first glyph that no table covers.
  };
  for (const auto& [left, right, value] : cases)
    EXPECT_EQ(kerning.Between(left, right), value) << left << "," << right;
}

TEST(KerningTest, ADamagedTableGivesNoKerningAndReadsNothingOutside) {
  const std::vector<uint8_t> whole = SmallTable();
  for (size_t length = 0; length < whole.size(); ++length) {
    const Kerning cut({whole.begin(), whole.begin() + static_cast<ptrdiff_t>(length)});
    for (const uint16_t right : {20, 30, 40}) {
      EXPECT_LE(std::abs(cut.Between(11, right)), 50) << length;
    }
  }
  std::vector<uint8_t> later = whole;
  later[1] = 2;
  EXPECT_TRUE(Kerning(later).Empty());
}

using FontKerningTest = ProjectTest;

TEST_F(FontKerningTest, TheGameFontsPairsStandCloserAndLinesEndWithoutIt) {
  Fonts& fonts = Fonts::Get();
  for (const Typeface face : {Typeface::Regular, Typeface::Bold}) {
    EXPECT_LT(fonts.Kerning({face, 'T'}, {face, 'o'}), -0.02f);
    EXPECT_LT(fonts.Kerning({face, 'A'}, {face, 'V'}), -0.02f);
  }
  EXPECT_EQ(fonts.Kerning({Typeface::Regular, 'T'}, {Typeface::Bold, 'o'}), 0);

  const Glyph t{Typeface::Bold, 'T'}, o{Typeface::Bold, 'o'};
  EXPECT_FLOAT_EQ(LabelWidth("To"), fonts.Advance(t) + fonts.Advance(o) + fonts.Kerning(t, o));
  const std::vector<Letter> letters = ParseRichText("<b>To</b>");
  const std::vector<TextLine> lines = BreakLines(letters, 0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, fonts.Advance(t));
  EXPECT_FLOAT_EQ(BreakLines(letters, 10)[0].width, LabelWidth("To"));
}

}  // namespace
}  // namespace Engine
