/*
 * Paints a texture from a list of figures by measuring how far each pixel lies from each figure's
 * edge. `Corners` turns a figure into a chain of points, `Outside` gives the signed distance,
 * negative within, and `Canvas::Paint` blends colour by it. The canvas also keeps the distance to
 * the joint outline, from which `Picture::Pixels` draws the border. Figures are painted in list
 * order, so later ones cover earlier ones.
 */
#include "engine/render/picture.h"

#include "engine/geometry/curve.h"
#include "engine/geometry/solids.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

using Kind = Figure::Kind;

/// The corners of a figure that is made of straight pieces, around its `at`.
std::vector<Vec2> Corners(const Figure& figure) {
  std::vector<Vec2> corners;
  // `Outside` grows the shape by `round` again, so it is taken off first to keep the size as
  // given.
  const Vec2 radius = figure.radius - figure.round;
  if (figure.kind == Kind::Star) {
    for (int i = 0; i < figure.tips * 2; ++i) {
      // Corners alternate between the full and the inner radius, starting with a tip straight up:
      // 5 tips give 10 corners, 36 degrees apart.
      const float turn = kPi * i / figure.tips;
      corners.push_back(Vec2(std::sin(turn), std::cos(turn)) * radius * (i % 2 ? figure.inner : 1));
    }
  } else if (figure.kind == Kind::Heart) {
    corners = {{0, 0.5f}, {0, 0.5f}, {0.3f, 1}, {1, 0.9f}, {1.05f, 0}, {0, -0.95f}, {0, -0.95f}};
    corners.insert(corners.end(), {{-1.05f, 0}, {-1, 0.9f}, {-0.3f, 1}});
    for (Vec2& corner : corners) corner *= radius;
    return RoundCorners(corners, 2);
  } else if (figure.kind == Kind::Line && figure.smooth > 0 && !figure.points.empty()) {
    // Three points give 12 steps and so 13 corners, both ends included.
    const int steps = static_cast<int>(figure.points.size()) * 4;
    for (int i = 0; i <= steps; ++i)
      corners.push_back(SampleCurve(figure.points, static_cast<float>(i) / steps));
    return corners;
  } else {
    corners = figure.points;
  }
  return RoundCorners(corners, std::min(figure.smooth, 4));
}

float DistanceToChain(const std::vector<Vec2>& corners, bool closed, Vec2 point) {
  float nearest = INFINITY;
  bool inside = false;
  // A closed chain begins with the edge from the last corner back to the first; an open one leaves
  // it out.
  for (size_t i = closed ? 0 : 1; i < corners.size(); ++i) {
    const Vec2 a = corners[i > 0 ? i - 1 : corners.size() - 1], span = corners[i] - a, offset = point - a;
    // The floor under the squared length lets a corner that is listed twice pass without a
    // division by zero.
    const float t = Clamp01(glm::dot(offset, span) / std::max(LengthSquared(span), 1e-9f));
    nearest = std::min(nearest, LengthSquared(offset - span * t));
    // Each edge crossed on the way to the right flips the side, so an odd number means inside. The
    // first test also ensures that `span.y` isn't zero.
    if ((a.y > point.y) != (corners[i].y > point.y) && offset.x < span.x * offset.y / span.y)
      inside = !inside;
  }
  return std::sqrt(nearest) * (closed && inside ? -1 : 1);
}

/// How far a point, given relative to the figure, lies outside it.
float Outside(const Figure& figure, const std::vector<Vec2>& corners, Vec2 point) {
  float distance;
  if (figure.kind == Kind::Circle) {
    const float level = glm::length(point / figure.radius);
    const float slope = glm::length(point / (figure.radius * figure.radius));
    // An estimate for ellipses that is exact for circles: with radius 0.5 and a point 0.7 away,
    // 1.4 * 0.4 / 2.8 gives 0.2. At the centre the slope vanishes, so the smaller radius is used
    // instead.
    distance = slope > 1e-6f ? level * (level - 1) / slope : -std::min(figure.radius.x, figure.radius.y);
  } else if (figure.kind == Kind::Box) {
    const Vec2 beyond = glm::abs(point) - figure.radius + figure.round;
    // The first term measures from outside the box, the second from within, where both parts of
    // `beyond` are negative.
    distance =
        glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - figure.round;
  } else {
    distance = DistanceToChain(corners, figure.kind != Kind::Line, point) - figure.round;
  }
  // An outline reaches half its width to either side of the edge.
  return figure.width > 0 ? std::abs(distance) - figure.width / 2 : distance;
}

/// A picture being painted, with premultiplied colours.
struct Canvas {
  void Paint(const Figure& figure, float side);

  IVec2 size;
  float border;
  // A picture is 2 units high whatever its size, so at 128 rows a pixel is 1/64. `size` must stay
  // declared before the members that are computed from it.
  float pixel = 2.f / static_cast<float>(size.y);
  std::vector<Vec4> colors = std::vector<Vec4>(size.x * size.y, Vec4(0));
  std::vector<float> distances = std::vector<float>(size.x * size.y, INFINITY);
};

void Canvas::Paint(const Figure& figure, float side) {
  const std::vector<Vec2> corners = Corners(figure);
  Vec2 low = corners.empty() ? -figure.radius : corners[0], high = corners.empty() ? figure.radius : low;
  for (const Vec2& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
  // Covers whatever the figure or its border can touch. `soft` needs no room, as it fades inwards.
  const float margin = figure.round + figure.width + border + pixel;
  const float c = std::cos(figure.rotation * kDegToRad), s = std::sin(figure.rotation * kDegToRad);

  for (int i = 0; i < size.x * size.y; ++i) {
    // The pixel's centre, with y pointing up and 0 in the middle. A `side` of -1 flips x, which
    // mirrors place and rotation together.
    const Vec2 place = (Vec2(i % size.x, i / size.x) + 0.5f - Vec2(size) / 2.f) * Vec2(side, -1) * pixel;
    // Turns the point back by the rotation, so that the figure itself can be measured unrotated.
    const Vec2 point = glm::mat2(c, -s, s, c) * (place - figure.at);
    if (point != glm::clamp(point, low - margin, high + margin)) continue;
    const float distance = Outside(figure, corners, point);
    // A hard edge is half covered exactly on the line; a soft one is full only `soft` plus half a
    // pixel further in.
    float cover = Clamp01((pixel / 2 - distance) / (pixel + figure.soft));
    if (figure.soft > 0) cover *= cover;
    const Color color =
        Lerp(figure.color, figure.top.value_or(figure.color), InverseLerp(low.y, high.y, point.y));
    // Premultiplied, so erasing blends towards all zeros. An `inside` figure is scaled by the
    // alpha already there, which leaves that alpha unchanged.
    const Vec4 paint = color.WithAlpha(1).ToVec4() * (figure.erase ? 0 : figure.inside ? colors[i].a : 1);
    colors[i] = glm::mix(colors[i], paint, cover * color.a);
    // Erasing cuts the figure out of the joint shape, so the border follows the hole too. `inside`
    // figures leave the outline alone.
    if (figure.erase) distances[i] = std::max(distances[i], -distance);
    if (!figure.erase && !figure.inside) distances[i] = std::min(distances[i], distance);
  }
}

}  // namespace

void Figure::Describe(Type<Figure>& type) {
  for (const auto& [name, kind] : {std::pair("circle", Kind::Circle), std::pair("box", Kind::Box),
                                   std::pair("star", Kind::Star), std::pair("heart", Kind::Heart)}) {
    // The field's name picks the kind and its value the place, so one entry such as "circle" sets
    // both.
    type.Field(name, &Figure::at, [kind = kind](Figure& self, Vec2 at) { self.kind = kind, self.at = at; });
  }
  for (const auto& [name, kind] : {std::pair("polygon", Kind::Polygon), std::pair("line", Kind::Line)}) {
    type.Field(name, &Figure::points, [kind = kind](Figure& self, const std::vector<Vec2>& points) {
      self.kind = kind, self.points = points;
    });
  }
  type.Field("at", &Figure::at)
      .Field("radius", &Figure::radius)
      .Field("tips", &Figure::tips)
      .Field("inner", &Figure::inner)
      .Field("smooth", &Figure::smooth)
      .Field("round", &Figure::round)
      .Field("rotation", &Figure::rotation)
      .Field("width", &Figure::width)
      .Field("soft", &Figure::soft)
      .Field("color", &Figure::color)
      .Field("top", &Figure::top)
      .Field("mirror", &Figure::mirror)
      .Field("erase", &Figure::erase)
      .Field("inside", &Figure::inside);
}

ENGINE_TYPE(Picture);

void Picture::Describe(Type<Picture>& type) {
  type.Inherit<Texture>()
      .Field("size", &Picture::Size, &Picture::SetSize)
      .Field("figures", &Picture::figures)
      .ListField("figures")
      .Field("border", &Picture::border)
      .Field("borderColor", &Picture::borderColor);
}

Picture::Picture() {
  SetSize({128, 128});
  mipmaps = true;
}

// Painted on the first call and kept; as long as `pixels_` holds anything, it is returned as it
// is.
const std::vector<uint8_t>& Picture::Pixels() const {
  if (!pixels_.empty()) return pixels_;
  Canvas canvas{size_, border};
  for (const Figure& figure : figures) {
    canvas.Paint(figure, 1);
    if (figure.mirror) canvas.Paint(figure, -1);
  }
  // Clear pixels take the colour most likely to lie next to them, so that filtering leaves no fringe.
  const Vec3 blank((border > 0 || figures.empty() ? borderColor : figures[0].color).ToVec4());
  for (size_t i = 0; i < canvas.colors.size(); ++i) {
    const float rim = border > 0 ? Clamp01((border - canvas.distances[i]) / canvas.pixel + 0.5f) : 0;
    Vec4 color = canvas.colors[i];
    // The border goes underneath, filling only what the figures leave uncovered.
    color += borderColor.WithAlpha(1).ToVec4() * (rim * borderColor.a * (1 - color.a));
    // Back from premultiplied to plain colour, where a fully clear pixel has nothing to divide by.
    color = Vec4(color.a > 0 ? Vec3(color) / color.a : blank, color.a);
    for (int channel = 0; channel < 4; ++channel) {
      pixels_.push_back(static_cast<uint8_t>(std::lround(Clamp01(color[channel]) * 255)));
    }
  }
  return pixels_;
}

}  // namespace Engine
