#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/scene/asset.h"
#include "engine/ui/fonts.h"

namespace Engine {

class Painter;
class Value;

/// A picture made of shapes in a square from -1 to 1, y up.
class Drawing : public Asset {
 public:
  /// A line through `points`, an `icon`, a `label`, or else a rounded box.
  struct Shape {
    static void Describe(Type<Shape>& type);

    std::vector<Vec2> points;
    std::string icon;
    std::string label;
    Vec2 at{0};
    Vec2 size{2};
    float angle = 0;
    float radius = 9;  ///< Of a box's corners; no more than makes it round.
    float stroke = 0;  ///< The width of a line. It makes a box hollow, and an icon fatter.
    Color color;
  };

  static void Describe(Type<Drawing>& type);

  std::vector<Shape> shapes;
  float aspect = 1;  ///< Width by height; x runs from -aspect to aspect.
};

/// A picture that is crisp at any size. Its name is that of a drawing in `SpriteLibrary`, of an icon in the
/// icon font ("volume_up"), or the path of a control ("<Keyboard>/space"). The empty name is no picture.
class Sprite {
 public:
  Sprite() = default;
  /// Throws for an unknown name.
  explicit Sprite(const std::string& name);
  /// Empty for an unknown name.
  static Sprite Find(const std::string& name);

  const std::string& Name() const { return name_; }
  explicit operator bool() const { return drawing_ != nullptr; }
  bool operator==(const Sprite& other) const { return name_ == other.name_; }

  float Aspect() const { return drawing_ ? drawing_->aspect : 1; }
  /// A key or button keeps its own colours in a text.
  bool IsControl() const { return name_.starts_with('<'); }
  /// As large as fits into `rect`, with its colours multiplied by `color`.
  void Paint(Painter& painter, const Rect& rect, Color color) const;

  void ReadFrom(const Value& value);
  Value ToValue() const;

 private:
  std::string name_;
  std::shared_ptr<const Drawing> drawing_;
};

}  // namespace Engine
