#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// The pair adjustments of a font's glyph positioning table: how much closer, or further apart, two glyphs
/// stand than their advances say ("To", "AV"). Only the horizontal advance of the first glyph is read,
/// which is all that left-to-right text on one baseline needs.
class Kerning {
 public:
  Kerning() = default;
  /// From the table's bytes. A table that is damaged or of another version gives no kerning.
  explicit Kerning(std::vector<uint8_t> table);

  /// In the font's units.
  int Between(uint16_t left, uint16_t right) const;
  bool Empty() const { return lookups_.empty(); }

 private:
  std::vector<uint8_t> table_;
  /// The pair subtables of each lookup of the "kern" feature, by offset. Every lookup adds its adjustment;
  /// within one, the first subtable that holds the pair gives it.
  std::vector<std::vector<uint32_t>> lookups_;

  uint32_t Read16(uint32_t at) const;
  uint32_t Read32(uint32_t at) const;
  void AddLookup(uint32_t lookup);
  /// Whether the subtable has an entry for the pair, and its adjustment.
  bool Adjust(uint32_t subtable, uint16_t left, uint16_t right, int& value) const;
  int CoverageIndex(uint32_t coverage, uint16_t glyph) const;
  int ClassOf(uint32_t classes, uint16_t glyph) const;
  int XAdvance(uint32_t record, uint32_t format) const;
};

}  // namespace Engine
