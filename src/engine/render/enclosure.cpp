/*
 * Decides which boxes a walled room keeps out of sight of one eye. Enclosure holds the room
 * relative to its object and SeenFrom turns it into Walls for that eye; Hide then needs the walls
 * to be in the way and no doorway to show the box.
 */
#include "engine/render/enclosure.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

Walls::Walls(const Bounds& box, const std::vector<Vec3>& doorways, float doorwaySize, Vec3 eye)
    : box_(box), eye_(eye), eyeIsInside_(box.DistanceTo(eye) == 0) {
  for (const Vec3& doorway : doorways) {
    // From outside, the only way in is through a side that faces the eye.
    const Vec3 place = (doorway - box.Center()) / box.Extents(), reach = glm::abs(place);
    // The coordinate nearest a face picks the doorway's side: (1, -0.3, 0) lies on an x side.
    const int axis = reach.x > reach.y && reach.x > reach.z ? 0 : reach.y > reach.z ? 1 : 2;
    const Vec3 way = doorway - eye;
    if (!eyeIsInside_ && way[axis] * place[axis] > 0) continue;
    Opening& opening = openings_.emplace_back();
    for (int edge = 0; edge < 4; ++edge) {
      const int across = (axis + 1 + edge / 2) % 3;
      const float side = edge % 2 == 0 ? 1 : -1;
      // Both terms cancel on the edge. With the doorway 10 ahead and 2 wide, the normal is -10
      // across and 1 ahead, giving 0 at 1 across and 10 in the middle.
      opening[edge] = Vec3(0);
      opening[edge][across] = -side * std::abs(way[axis]);
      opening[edge][axis] = (side * way[across] + doorwaySize / 2) * glm::sign(way[axis]);
    }
  }
}

bool Walls::ShowsThrough(const Opening& opening, const Bounds& bounds) const {
  return std::ranges::all_of(opening, [&](Vec3 inward) {
    // Tests the corner furthest inward. A box near a corner of the opening may pass without being
    // visible, which merely draws it needlessly.
    return glm::dot(inward, bounds.Center() - eye_) + glm::dot(glm::abs(inward), bounds.Extents()) >= 0;
  });
}

bool Walls::AreBefore(Vec3 point) const {
  const Vec3 way = point - eye_;
  // Shares of the way from eye to point: walls from 4 to 6 before a point at 10 give 0.4 and 0.6.
  // A point inside the box counts as hidden too.
  const Vec3 toMin = (box_.min - eye_) / way, toMax = (box_.max - eye_) / way;
  const Vec3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
  return std::max({enter.x, enter.y, enter.z, 0.f}) < std::min({leave.x, leave.y, leave.z, 1.f});
}

bool Walls::AreBefore(const Bounds& bounds) const {
  if (eyeIsInside_) {
    // Corners don't suffice from inside: a floor running through the room has all of its corners
    // outside.
    return glm::any(glm::greaterThan(bounds.min, box_.max)) || glm::any(glm::lessThan(bounds.max, box_.min));
  }
  // The shadow of a box is convex, so the corners speak for all that lies between them.
  for (int corner = 0; corner < 8; ++corner) {
    if (!AreBefore(glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4))))
      return false;
  }
  return true;
}

bool Walls::Hide(const Bounds& bounds) const {
  return AreBefore(bounds) && std::ranges::none_of(openings_, [&](const Opening& opening) {
           return ShowsThrough(opening, bounds);
         });
}

ENGINE_TYPE(Enclosure);

void Enclosure::Describe(Type<Enclosure>& type) {
  type.Field("center", &Enclosure::center)
      .Field("size", &Enclosure::size)
      .Field("doorways", &Enclosure::doorways)
      .Field("doorwaySize", &Enclosure::doorwaySize);
}

Walls Enclosure::SeenFrom(Vec3 eye) const {
  const Vec3 origin = GetTransform().Position();
  std::vector<Vec3> places = doorways;
  // Doorways are measured from the object's position, not from `center`.
  for (Vec3& place : places) place += origin;
  return {{origin + center - size * 0.5f, origin + center + size * 0.5f}, places, doorwaySize, eye};
}

void Enclosure::OnEnable() { World::Current().Get<Renderer>().Contents().enclosures.push_back(this); }

void Enclosure::OnDisable() { std::erase(World::Current().Get<Renderer>().Contents().enclosures, this); }

}  // namespace Engine
