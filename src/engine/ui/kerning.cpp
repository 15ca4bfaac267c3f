/*
 * Reads pair kerning from the bytes of an OpenType GPOS table. The constructor goes from the
 * header through the "kern" features to their lookups and keeps only the offsets of usable pair
 * subtables; Between then searches those in the bytes themselves. Offsets in the table count from
 * the structure that holds them, so each is added to its parent's. Reads past the end give zero,
 * which makes damaged counts and formats come out as empty or unknown.
 */
#include "engine/ui/kerning.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine {
namespace {

// Lookup types. An extension only wraps a subtable of another type, to reach it with a 32-bit
// offset.
constexpr uint16_t kPairAdjustment = 2, kExtension = 9;
// Bits of a value format. The fields that are present are stored in the order of their bits.
constexpr uint32_t kXPlacement = 0x1, kYPlacement = 0x2, kXAdvance = 0x4;

/// Bytes of a value record of that format: two for each field that it has.
uint32_t RecordSize(uint32_t format) { return 2 * static_cast<uint32_t>(std::popcount(format & 0xFF)); }

}  // namespace

Kerning::Kerning(std::vector<uint8_t> table) : table_(std::move(table)) {
  // The major version; an empty table reads as 0 and stops here too.
  if (Read16(0) != 1) return;
  const uint32_t features = Read16(6), lookups = Read16(8);
  std::vector<uint32_t> indices;
  for (uint32_t i = 0, count = Read16(features); i < count; ++i) {
    // A record is a tag of four bytes and an offset of two, after the list's count.
    const uint32_t record = features + 2 + i * 6;
    // The comparison reads the bytes directly, without the bounds check of Read16, so it needs its
    // own.
    if (record + 4 > table_.size() || std::memcmp(&table_[record], "kern", 4) != 0) continue;
    const uint32_t feature = features + Read16(record + 4);
    for (uint32_t j = 0, used = Read16(feature + 2); j < used; ++j)
      indices.push_back(Read16(feature + 4 + 2 * j));
  }
  // Lookups apply in the order of the list, each once, whichever features name them.
  std::ranges::sort(indices);
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  for (const uint32_t index : indices) {
    if (index < Read16(lookups)) AddLookup(lookups + Read16(lookups + 2 + 2 * index));
  }
}

int Kerning::Between(uint16_t left, uint16_t right) const {
  int total = 0;
  for (const std::vector<uint32_t>& subtables : lookups_) {
    for (const uint32_t subtable : subtables) {
      int value = 0;
      // An entry counts as found even if its value is 0, so a pair can be exempted from the
      // subtables after it. Lookups of -40 and 10 add up to -30.
      if (Adjust(subtable, left, right, value)) {
        total += value;
        break;
      }
    }
  }
  return total;
}

uint32_t Kerning::Read16(uint32_t at) const {
  // Widened first, so that an offset close to the 32-bit limit can't wrap round and pass the
  // check.
  if (size_t{at} + 2 > table_.size()) return 0;
  // The high byte comes first: 0x01 0x2C is 300.
  return uint32_t{table_[at]} << 8 | table_[at + 1];
}

uint32_t Kerning::Read32(uint32_t at) const { return Read16(at) << 16 | Read16(at + 2); }

void Kerning::AddLookup(uint32_t lookup) {
  const uint32_t type = Read16(lookup);
  std::vector<uint32_t> subtables;
  for (uint32_t i = 0, count = Read16(lookup + 4); i < count; ++i) {
    uint32_t subtable = lookup + Read16(lookup + 6 + 2 * i);
    if (type == kExtension) {
      // The wrapped type stands at 2 and the offset at 4, counted from the extension itself.
      if (Read16(subtable + 2) != kPairAdjustment) continue;
      subtable += Read32(subtable + 4);
    } else if (type != kPairAdjustment) {
      continue;
    }
    if (subtable < table_.size()) subtables.push_back(subtable);
  }
  // Lookups with nothing usable are left out, which is what lets Empty tell whether there is any
  // kerning.
  if (!subtables.empty()) lookups_.push_back(std::move(subtables));
}

bool Kerning::Adjust(uint32_t subtable, uint16_t left, uint16_t right, int& value) const {
  // Coverage lists the left glyphs that the subtable knows. Format 1 also uses the index to find
  // the glyph's list; format 2 needs only to know that it is there.
  const int index = CoverageIndex(subtable + Read16(subtable + 2), left);
  if (index < 0) return false;
  const uint32_t format1 = Read16(subtable + 4), format2 = Read16(subtable + 6);
  // Only the first glyph's record is read, but the second's must be counted to step from entry to
  // entry.
  const uint32_t values = RecordSize(format1) + RecordSize(format2);

  if (Read16(subtable) == 1) {
    // Each first glyph has a list of second glyphs in order, with their records.
    if (static_cast<uint32_t>(index) >= Read16(subtable + 8)) return false;
    const uint32_t set = subtable + Read16(subtable + 10 + 2 * static_cast<uint32_t>(index));
    const uint32_t size = 2 + values;
    uint32_t low = 0, high = Read16(set);
    while (low < high) {
      // An entry is the second glyph's number and then both value records, so its size depends on
      // the formats. The search relies on ascending glyph numbers.
      const uint32_t middle = (low + high) / 2, record = set + 2 + middle * size;
      const uint32_t second = Read16(record);
      if (second == right) {
        value = XAdvance(record + 2, format1);
        return true;
      }
      if (second < right) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return false;
  }
  if (Read16(subtable) == 2) {
    // A grid of records, by the classes of the two glyphs.
    const uint32_t firstClasses = Read16(subtable + 12), secondClasses = Read16(subtable + 14);
    const auto first = static_cast<uint32_t>(ClassOf(subtable + Read16(subtable + 8), left));
    const auto second = static_cast<uint32_t>(ClassOf(subtable + Read16(subtable + 10), right));
    if (first >= firstClasses || second >= secondClasses) return false;
    // Rows are first classes. With 3 second classes and records of 2 bytes, classes 1 and 2 give
    // record 5, at byte 26.
    value = XAdvance(subtable + 16 + (first * secondClasses + second) * values, format1);
    return true;
  }
  return false;
}

int Kerning::CoverageIndex(uint32_t coverage, uint16_t glyph) const {
  const uint32_t format = Read16(coverage), count = Read16(coverage + 2);
  const uint32_t size = format == 1 ? 2 : 6;
  if (format != 1 && format != 2) return -1;
  uint32_t low = 0, high = count;
  while (low < high) {
    const uint32_t middle = (low + high) / 2, record = coverage + 4 + middle * size;
    // Format 1 lists single glyphs, treated here as ranges of one; format 2 lists ranges in order.
    const uint32_t start = Read16(record), end = format == 1 ? start : Read16(record + 2);
    if (glyph < start) {
      high = middle;
    } else if (glyph > end) {
      low = middle + 1;
    } else {
      // A range also stores the index of its first glyph: if it starts at glyph 50 with index 10,
      // glyph 53 has 13.
      return static_cast<int>(format == 1 ? middle : Read16(record + 4) + glyph - start);
    }
  }
  return -1;
}

int Kerning::ClassOf(uint32_t classes, uint16_t glyph) const {
  const uint32_t format = Read16(classes);
  if (format == 1) {
    // Format 1 has one class for each glyph from `start` on; glyphs outside are of class 0.
    const uint32_t start = Read16(classes + 2), count = Read16(classes + 4);
    return glyph >= start && glyph < start + count
               ? static_cast<int>(Read16(classes + 6 + 2 * (glyph - start)))
               : 0;
  }
  if (format != 2) return 0;
  uint32_t low = 0, high = Read16(classes + 2);
  while (low < high) {
    const uint32_t middle = (low + high) / 2, record = classes + 4 + middle * 6;
    if (glyph < Read16(record)) {
      high = middle;
    } else if (glyph > Read16(record + 2)) {
      low = middle + 1;
    } else {
      return static_cast<int>(Read16(record + 4));
    }
  }
  return 0;  // Glyphs of no range are of class 0.
}

int Kerning::XAdvance(uint32_t record, uint32_t format) const {
  if ((format & kXAdvance) == 0) return 0;
  // Only the two placements can stand before the advance: format 0x5 has one of them, so the
  // advance is 2 bytes in.
  const uint32_t before = RecordSize(format & (kXPlacement | kYPlacement));
  // The value is signed: 0xFFCE is -50.
  return static_cast<int16_t>(Read16(record + before));
}

}  // namespace Engine
