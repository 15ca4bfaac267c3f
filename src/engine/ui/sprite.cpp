/*
 * Resolves names to shared drawings and paints their shapes into a rectangle. A `Sprite` holds a
 * name together with the drawing that the library found for it, and both are empty when there is
 * none. Painting scales the drawing's units to the rectangle once, then hands over shape by shape
 * in list order, so later shapes cover earlier ones.
 */
#include "engine/ui/sprite.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite_library.h"

namespace Engine {

ENGINE_TYPE(Drawing);

namespace {

// The first kind that applies wins: points, then label, then icon. An icon name that the font
// doesn't know ends up as a box. `unit` is the length of one drawing unit in the painter's space.
void PaintShape(Painter& painter, const Drawing::Shape& shape, Vec2 center, float unit, Color color) {
  const Vec2 at = center + shape.at * unit;
  const float height = shape.size.y * unit;
  if (!shape.points.empty()) {
    // Starts at the second point, so a single point draws nothing.
    for (size_t i = 1; i < shape.points.size(); ++i) {
      painter.Line(at + shape.points[i - 1] * unit, at + shape.points[i] * unit, shape.stroke * unit, color);
    }
  } else if (!shape.label.empty()) {
    painter.Label(shape.label, at, height, color);
  } else if (const std::optional<Glyph> icon = Fonts::Get().Icon(shape.icon)) {
    // Moves from the centre to the lower left corner of the icon's square. The stroke becomes a
    // share of the icon's height, so the weight doesn't depend on the painted size.
    painter.Draw(*icon, at - height / 2,
                 {.size = height, .color = color, .weight = shape.stroke / shape.size.y});
  } else {
    const Vec2 half = shape.size * unit / 2.0f;
    painter.Box(
        {at - half, at + half},
        {.color = color, .radius = shape.radius * unit, .stroke = shape.stroke * unit, .angle = shape.angle});
  }
}

}  // namespace

void Drawing::Shape::Describe(Type<Shape>& type) {
  type.Field("points", &Shape::points)
      .Field("icon", &Shape::icon)
      .Field("label", &Shape::label)
      .Field("at", &Shape::at)
      .Field("size", &Shape::size)
      .Field("angle", &Shape::angle)
      .Field("radius", &Shape::radius)
      .Field("stroke", &Shape::stroke)
      .Field("color", &Shape::color);
}

void Drawing::Describe(Type<Drawing>& type) {
  type.Field("shapes", &Drawing::shapes).Field("aspect", &Drawing::aspect).ListField("shapes");
}

Sprite::Sprite(const std::string& name) : Sprite(Find(name)) {
  // The empty name passes, as it means no picture.
  if (!drawing_ && !name.empty()) throw Error("no sprite or icon is named '{}'", name);
}

Sprite Sprite::Find(const std::string& name) {
  Sprite sprite;
  sprite.drawing_ = World::Current().Get<SpriteLibrary>().Find(name);
  // The name is kept only with a drawing, so a failed search equals a default sprite.
  if (sprite.drawing_) sprite.name_ = name;
  return sprite;
}

void Sprite::Paint(Painter& painter, const Rect& rect, Color color) const {
  if (!drawing_) return;
  // Halved because a drawing is two units high. In a rectangle of 200 by 100, aspect 1 gives a
  // unit of 50, and aspect 4 gives 25, which fills the width: 2 * 4 * 25 = 200.
  const float unit = std::min(rect.Size().x / drawing_->aspect, rect.Size().y) / 2;
  for (const Drawing::Shape& shape : drawing_->shapes) {
    PaintShape(painter, shape, rect.Center(), unit, shape.color * color);
  }
}

// An unknown name throws before the assignment, so the old picture stays.
void Sprite::ReadFrom(const Value& value) {
  *this = value.IsNil() ? Sprite() : Sprite(FromValue<std::string>(value));
}

Value Sprite::ToValue() const { return name_; }

}  // namespace Engine
