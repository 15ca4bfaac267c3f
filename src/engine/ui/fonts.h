#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/ui/distance_field.h"

namespace Engine {

enum class Typeface : uint8_t { Regular, Bold, Icons };

struct Glyph {
  Typeface typeface = Typeface::Regular;
  char32_t code = 0;
  auto operator<=>(const Glyph&) const = default;
};

/// Where a glyph lies: in ems from its origin on the baseline, y up, and in the atlas.
struct GlyphPicture {
  Vec2 min{0}, max{0};
  Vec2 uvMin{0}, uvMax{0};
};

/// The type family and the icon font. Glyphs are distance fields in one atlas, so they are crisp at any size;
/// each is made when it is first drawn.
class Fonts {
 public:
  static constexpr int kAtlasSize = 2048;
  static constexpr float kReach = 0.15625f;  ///< Ems on either side of an edge that the atlas can tell apart.
  static constexpr float kEmsAcrossAtlas = 32;
  static constexpr float kCapHeight = 0.7f;  ///< Ems.

  static Fonts& Get();
  static const char* FileOf(Typeface typeface);
  ~Fonts();

  /// In ems.
  float Advance(Glyph glyph);
  /// What to add to the advance of `left` when `right` follows it, in ems. Glyphs of two typefaces have none.
  float Kerning(Glyph left, Glyph right);
  /// The icon font's glyph of that name, such as "volume_up". It fills the em square.
  std::optional<Glyph> Icon(std::string_view name) const;

  const GlyphPicture& Picture(Glyph glyph);
  const GrayImage& Atlas() const { return atlas_; }
  /// Grows whenever the atlas gains a glyph.
  size_t AtlasRevision() const { return pictures_.size(); }

 private:
  struct Library;

  Fonts();
  std::optional<IVec2> Pack(const GrayImage& field);

  std::unique_ptr<Library> library_;
  std::map<std::string, char32_t, std::less<>> icons_;
  std::map<Glyph, float> advances_;
  std::map<std::pair<Glyph, Glyph>, float> kerning_;
  std::map<Glyph, GlyphPicture> pictures_;
  GrayImage atlas_;
  IVec2 shelf_{0};
  int shelfHeight_ = 0;
};

}  // namespace Engine
