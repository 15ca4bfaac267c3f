/*
 * Loads the text and icon fonts with FreeType and serves advances, kerning and glyph pictures in
 * ems, each worked out on first request and then cached. A new picture is rendered, given a
 * margin, turned into a distance field and packed into one atlas shared by all typefaces. The
 * constructor prepares every face and throws if a font or the icon style sheet cannot be read.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/base/error.h"
#include "engine/ui/kerning.h"

namespace Engine {
namespace {

// Indexed by the value of Typeface, so the order has to match that enumeration.
constexpr std::array kFontFiles = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr const char* kIconNames =
    "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css";

constexpr int kEm = static_cast<int>(
    2 * Fonts::kAtlasSize /
    Fonts::kEmsAcrossAtlas);  // Pixels that glyphs are drawn at; their fields have half as many.
// Space around a glyph in which its field can fall off, in drawn pixels.
constexpr int kMargin = static_cast<int>(Fonts::kReach * kEm);

/// The font holds no names; its style sheet pairs `.material-icons.pets:before {` with `content: "\e91d";`.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
  constexpr std::string_view kClass = ".material-icons.";
  std::map<std::string, char32_t, std::less<>> icons;
  std::ifstream sheet(kIconNames);
  if (!sheet) throw Error("cannot read {}", kIconNames);
  std::string name;
  for (std::string line; std::getline(sheet, line);) {
    if (const size_t at = line.find(kClass); at != std::string::npos) {
      // Takes what lies between the class prefix and the first colon: in the example the prefix
      // ends at 16 and the colon is at 20, which leaves the four letters of "pets".
      name = line.substr(at + kClass.size(), line.find(':') - at - kClass.size());
      if (name.starts_with('_')) name.erase(0, 1);
    } else if (const size_t escape = line.find("\"\\"); escape != std::string::npos) {
      // Skips the quote and the backslash, and the parsing stops at the closing quote, so the
      // example gives 0xe91d. The name comes from an earlier line.
      icons[name] = static_cast<char32_t>(std::strtoul(line.c_str() + escape + 2, nullptr, 16));
    }
  }
  return icons;
}

std::vector<uint8_t> ReadPairAdjustments(FT_Face face) {
  FT_ULong length = 0;
  // Without a buffer the call only reports the table's length; the second one fills it. A font
  // that lacks the table yields an empty result.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return {};
  std::vector<uint8_t> table(length);
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
  return table;
}

GrayImage WithMargin(const FT_Bitmap& bitmap) {
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  // Rounded up to even sizes because DistanceField halves them. With a margin of 4, widths of 13
  // and 14 both become 22.
  GrayImage image{(width + 2 * kMargin + 1) & ~1, (height + 2 * kMargin + 1) & ~1, {}};
  image.pixels.resize(image.width * image.height);
  for (int y = 0; y < height; ++y) {
    // Rows of the bitmap are pitch bytes apart, which can be more than its width.
    std::copy_n(bitmap.buffer + y * bitmap.pitch, width,
                &image.pixels[(y + kMargin) * image.width + kMargin]);
  }
  return image;
}

}  // namespace

struct Fonts::Library {
  FT_Library freeType = nullptr;
  std::array<FT_Face, kFontFiles.size()> faces{};
  std::array<Engine::Kerning, kFontFiles.size()> kerning;

  // Also releases the faces that were opened with this library.
  ~Library() { FT_Done_FreeType(freeType); }

  // The slot belongs to the face and is overwritten by the next load from it, so use it before
  // loading again.
  FT_GlyphSlot Load(Glyph glyph, int flags) {
    FT_Face face = faces[static_cast<size_t>(glyph.typeface)];
    FT_Load_Char(face, glyph.code, FT_LOAD_NO_HINTING | flags);
    return face->glyph;
  }
};

Fonts& Fonts::Get() {
  static Fonts fonts;
  return fonts;
}

Fonts::Fonts() : library_(std::make_unique<Library>()), icons_(ReadIconNames()), atlas_{kAtlasSize, 0, {}} {
  FT_Init_FreeType(&library_->freeType);
  for (size_t i = 0; i < kFontFiles.size(); ++i) {
    if (FT_New_Face(library_->freeType, kFontFiles[i], 0, &library_->faces[i]) != 0) {
      throw Error("cannot read the font {}", kFontFiles[i]);
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(library_->faces[i], 0, kEm);
    library_->kerning[i] = Engine::Kerning(ReadPairAdjustments(library_->faces[i]));
  }
}

// Defined here, where Library is complete, as the unique_ptr needs that to delete it.
Fonts::~Fonts() = default;

const char* Fonts::FileOf(Typeface typeface) { return kFontFiles[static_cast<size_t>(typeface)]; }

float Fonts::Advance(Glyph glyph) {
  const auto [entry, isNew] = advances_.try_emplace(glyph);
  // The advance is in 16.16 fixed-point pixels: 65536 turns it into pixels and kEm into ems.
  if (isNew) entry->second = static_cast<float>(library_->Load(glyph, 0)->linearHoriAdvance) / 65536 / kEm;
  return entry->second;
}

float Fonts::Kerning(Glyph left, Glyph right) {
  // Pair adjustments exist only within one font.
  if (left.typeface != right.typeface) return 0;
  const auto [entry, isNew] = kerning_.try_emplace({left, right});
  if (isNew) {
    const auto face = static_cast<size_t>(left.typeface);
    FT_Face font = library_->faces[face];
    const auto glyph = [&](char32_t code) { return static_cast<uint16_t>(FT_Get_Char_Index(font, code)); };
    // The table counts in font units, so -50 in a font with 1000 units per em gives -0.05.
    entry->second = static_cast<float>(library_->kerning[face].Between(glyph(left.code), glyph(right.code))) /
                    static_cast<float>(font->units_per_EM);
  }
  return entry->second;
}

std::optional<Glyph> Fonts::Icon(std::string_view name) const {
  const auto found = icons_.find(name);
  if (found == icons_.end()) return std::nullopt;
  return Glyph{Typeface::Icons, found->second};
}

const GlyphPicture& Fonts::Picture(Glyph glyph) {
  // The entry exists before the work is done, so a blank glyph, or one that no longer fits, stays
  // an empty picture and is not tried again.
  const auto [entry, isNew] = pictures_.try_emplace(glyph);
  GlyphPicture& picture = entry->second;
  if (!isNew) return picture;

  const FT_GlyphSlot slot = library_->Load(glyph, FT_LOAD_RENDER);
  if (slot->bitmap.width == 0) return picture;
  // The margin is in drawn pixels and the reach in pixels of the field, which are twice as large.
  const GrayImage field = DistanceField(WithMargin(slot->bitmap), kMargin / 2.0f);
  const std::optional<IVec2> corner = Pack(field);
  if (!corner) return picture;

  // The bitmap's offsets are measured from the pen position on the baseline, with y up; the margin
  // moves the corner outwards.
  const Vec2 topLeft = Vec2(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin) / float{kEm};
  // Doubled to get back from the field to drawn pixels.
  const Vec2 size = Vec2(field.width, field.height) * 2.0f / float{kEm};
  picture.min = {topLeft.x, topLeft.y - size.y};
  picture.max = {topLeft.x + size.x, topLeft.y};
  // Belongs to the bottom left corner. Atlas rows run from the top, so the lower edge has the
  // larger v.
  picture.uvMin = Vec2(corner->x, corner->y + field.height) / float{kAtlasSize};
  picture.uvMax = Vec2(corner->x + field.width, corner->y) / float{kAtlasSize};
  return picture;
}

std::optional<IVec2> Fonts::Pack(const GrayImage& field) {
  // Fields stand side by side on shelves. A full shelf is followed by one below its tallest field:
  // after heights of 20 and 30 the next starts 30 further down.
  if (shelf_.x + field.width > kAtlasSize) {
    shelf_ = {0, shelf_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (shelf_.y + field.height > kAtlasSize) return std::nullopt;
  const IVec2 corner = shelf_;
  atlas_.height = std::max(atlas_.height, corner.y + field.height);
  // Only the height grows. The row length is fixed, so the pixels stored so far keep their places.
  atlas_.pixels.resize(static_cast<size_t>(kAtlasSize) * atlas_.height);
  for (int y = 0; y < field.height; ++y) {
    std::copy_n(&field.pixels[y * field.width], field.width,
                &atlas_.pixels[(corner.y + y) * kAtlasSize + corner.x]);
  }
  shelf_.x += field.width;
  shelfHeight_ = std::max(shelfHeight_, field.height);
  return corner;
}

}  // namespace Engine
