#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Content writes one number for all sides, {horizontal, vertical} or {left, top, right, bottom}.
struct Padding {
  int left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  void ReadFrom(const class Value& value);
  Value ToValue() const;
};

/// Places the active children of its object.
class LayoutGroup : public Component, public LayoutContent {
 public:
  static void Describe(Type<LayoutGroup>& type);

  /// `rect` is its own rectangle.
  virtual void Arrange(const Rect& rect) = 0;
  float ContentWidth() override { return 0; }
  float ContentHeight(float) override { return 0; }

  Padding padding;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  /// `offset` runs right and down from the top left of `rect`.
  static void PlaceChild(RectTransform& child, const Rect& rect, Vec2 offset, Vec2 size);
};

/// A row or a column. Across it, a child of size 0 fills it.
class StackLayout : public LayoutGroup {
 public:
  enum class Direction { Horizontal, Vertical };

  static void Describe(Type<StackLayout>& type);
  void Arrange(const Rect& rect) override;
  float ContentWidth() override;
  float ContentHeight(float width) override;

  Direction direction = Direction::Vertical;
  float spacing = 0;
  Vec2 alignment{0.5f, 1};  ///< Where the children go when there is room: x from the left, y from the bottom.

 private:
  /// The children's sizes within this much room.
  std::vector<Vec2> Measure(const std::vector<RectTransform*>& children, Vec2 room) const;
  float Gaps(size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }
};

/// Equal cells, row by row.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);
  void Arrange(const Rect& rect) override;
  float ContentWidth() override;
  float ContentHeight(float width) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 4;
};

}  // namespace Engine
