/*
 * Gives the children of a layout object their rectangles. Arrange takes the children from
 * LayoutChildren, works out offsets that run down from the top left, and hands them to PlaceChild,
 * which turns them into coordinates that run up. ContentWidth and ContentHeight tell how much room
 * the same children want, padding included. A stack uses Measure both for arranging and for its
 * height, so the two follow the same rules.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(LayoutGroup);
ENGINE_TYPE(StackLayout);
ENGINE_TYPE(GridLayout);

void Padding::ReadFrom(const Value& value) {
  const auto sides =
      value.If<double>() ? std::vector{FromValue<int>(value)} : FromValue<std::vector<int>>(value);
  // The remainders below repeat a short list: {8, 4} gives left 8, top 4, right 8 and bottom 4.
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) value.Mismatch("one, two or four whole numbers");
  *this = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Value Padding::ToValue() const { return Engine::ToValue(std::vector{left, top, right, bottom}); }

void LayoutGroup::Describe(Type<LayoutGroup>& type) { type.Field("padding", &LayoutGroup::padding); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (const Transform* child : GetTransform().Children()) {
    RectTransform* rect = child->Owner().Get<RectTransform>();
    // Checks the child's own active flag, not its ancestors'. Skipped children take no room and
    // leave no gap.
    if (rect && child->Owner().ActiveSelf() && !rect->ignoreLayout) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, const Rect& rect, Vec2 offset, Vec2 size) {
  // With the top of `rect` at 100, an offset of 10 and a height of 20 put the bottom at 70.
  const Vec2 bottomLeft(rect.min.x + offset.x, rect.max.y - offset.y - size.y);
  child.SetSlot({bottomLeft, bottomLeft + size});
}

void StackLayout::Describe(Type<StackLayout>& type) {
  type.Inherit<LayoutGroup>()
      .Field("direction", &StackLayout::direction)
      .Field("spacing", &StackLayout::spacing)
      .Field("alignment", &StackLayout::alignment);
}

std::vector<Vec2> StackLayout::Measure(const std::vector<RectTransform*>& children, Vec2 room) const {
  std::vector<Vec2> sizes(children.size());
  const auto shareSpareRoom = [&](int axis) {
    // Hands out what the sizes and gaps leave, in proportion to `grow`: 30 spare units between
    // children of 1 and 2 become 10 and 20.
    float spare = room[axis] - Gaps(children.size());
    float shares = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
      spare -= sizes[i][axis];
      shares += children[i]->grow;
    }
    // Without shares there is nothing to divide by, and children that overflow are not shrunk.
    if (shares <= 0 || spare <= 0) return;
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i][axis] += spare * children[i]->grow / shares;
  };

  // Widths come first, because the height of a text depends on its width.
  const bool isRow = direction == Direction::Horizontal;
  for (size_t i = 0; i < sizes.size(); ++i) {
    sizes[i].x = children[i]->PreferredWidth();
    // In a column the width runs across, so a child without one takes the whole room.
    if (!isRow && sizes[i].x <= 0) sizes[i].x += room.x;
  }
  // Must come before the heights, which are asked for at the final widths.
  if (isRow) shareSpareRoom(0);
  for (size_t i = 0; i < sizes.size(); ++i) {
    sizes[i].y = children[i]->PreferredHeight(sizes[i].x);
    if (isRow && sizes[i].y <= 0) sizes[i].y += room.y;
  }
  if (!isRow) shareSpareRoom(1);
  return sizes;
}

void StackLayout::Arrange(const Rect& rect) {
  const std::vector<RectTransform*> children = LayoutChildren();
  const Vec2 room = rect.Size() - padding.Total();
  const std::vector<Vec2> sizes = Measure(children, room);
  // The index of the axis that the children follow: 0 is x, 1 is y.
  const int along = direction == Direction::Vertical;
  // Alignment counts y from the bottom but offsets run from the top, so the default (0.5, 1)
  // becomes (0.5, 0).
  const Vec2 fromTopLeft(alignment.x, 1 - alignment.y);

  float used = Gaps(sizes.size());
  for (Vec2 size : sizes) used += size[along];
  // With 100 units of room and 60 used, centred children start at 20. If they overflow, this is
  // negative and they stick out on both sides.
  float next = (room[along] - used) * fromTopLeft[along];
  for (size_t i = 0; i < children.size(); ++i) {
    // Across the stack each child is aligned by its own size; along it, the running position
    // replaces this value.
    Vec2 offset = (room - sizes[i]) * fromTopLeft;
    offset[along] = next;
    PlaceChild(*children[i], rect, offset + Vec2(padding.left, padding.top), sizes[i]);
    next += sizes[i][along] + spacing;
  }
}

float StackLayout::ContentWidth() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const bool isRow = direction == Direction::Horizontal;
  float width = isRow ? Gaps(children.size()) : 0;
  for (const RectTransform* child : children) {
    // A row adds its widths up; a column is as wide as its widest child.
    width = isRow ? width + child->PreferredWidth() : std::max(width, child->PreferredWidth());
  }
  return width + padding.Total().x;
}

float StackLayout::ContentHeight(float width) {
  // The height isn't known yet, so it goes in as 0 and children that would fill a row's height add
  // nothing.
  const std::vector<Vec2> sizes = Measure(LayoutChildren(), {width - padding.Total().x, 0});
  const bool isRow = direction == Direction::Horizontal;
  float height = isRow ? 0 : Gaps(sizes.size());
  for (Vec2 size : sizes) height = isRow ? std::max(height, size.y) : height + size.y;
  return height + padding.Total().y;
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Inherit<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

void GridLayout::Arrange(const Rect& rect) {
  // Centres the full number of columns, even if there are fewer children: content 460 wide in a
  // rectangle of 500, with 10 of padding on the left, starts at 30.
  const Vec2 start(static_cast<float>(padding.left) + (rect.Size().x - ContentWidth()) / 2, padding.top);
  // At least one column, since the index is divided by it.
  const int perRow = std::max(columns, 1);
  int index = 0;
  for (RectTransform* child : LayoutChildren()) {
    // Whole-number division gives the row: with 4 columns, index 5 is column 1 of row 1.
    PlaceChild(*child, rect, start + Vec2(index % perRow, index / perRow) * (cellSize + spacing), cellSize);
    ++index;
  }
}

float GridLayout::ContentWidth() {
  // The last column has no gap after it: 4 cells of 100 with gaps of 10 make 430, plus padding.
  return static_cast<float>(std::max(columns, 1)) * (cellSize.x + spacing.x) - spacing.x + padding.Total().x;
}

float GridLayout::ContentHeight(float) {
  const float rows =
      std::ceil(static_cast<float>(LayoutChildren().size()) / static_cast<float>(std::max(columns, 1)));
  // Without children the trailing gap would make this negative, so it is held at 0.
  return std::max(rows * (cellSize.y + spacing.y) - spacing.y, 0.0f) + padding.Total().y;
}

}  // namespace Engine
