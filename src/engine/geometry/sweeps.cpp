/*
 * Sweeps a cross-section around the y axis or along a path, and lays flat ribbons along a path.
 * Lathes and tubes are stacks of rings with equal numbers of entries; Join() connects each ring to
 * the next, and normals are worked out at the end from the finished triangles. Tubes and ribbons
 * take their positions and directions from Stations(). Rings must follow each other upward or
 * forward for the surface to face outward.
 */
#include "engine/geometry/sweeps.h"

#include <cmath>

#include "engine/geometry/curve.h"

namespace Engine {
namespace {

using Ring = std::vector<uint32_t>;

/// A ring of vertices around `centre`; a ring without width is a single point.
Ring AddRing(MeshData& mesh, const Section& section, Vec3 centre, Vec3 x, Vec3 z, Vec3 fold, Vec4 color) {
  // The one vertex is repeated for each side, so that Join() can treat it as any other ring. Half
  // of each quad then has no area and is dropped, which leaves a fan.
  if (glm::dot(x, x) < 1e-10f) return Ring(section.sides, mesh.AddVertex(centre, {}, {}, color));
  Ring ring;
  for (int side = 0; side < section.sides; ++side) {
    const float turn = glm::radians(360.f) * side / section.sides, c = std::cos(turn), s = std::sin(turn);
    // Runs from 0 on a rib to 1 between two. With 8 ribs they stand 45 degrees apart, and the
    // first groove is deepest at 22.5.
    const float groove = section.ribs > 0 ? 1 - std::abs(std::cos(turn * section.ribs / 2)) : 0.f;
    // The squared cosine moves both ends of the x axis the same way, while the sides halfway
    // between stay in place.
    const Vec3 offset = (x * c + z * s) * (1 - groove * section.ribDepth) + fold * c * c;
    // Grooves are darkened as well, by 16% at most.
    const float shade = 1 - groove * std::min(section.ribDepth * 1.5f, 0.16f);
    ring.push_back(mesh.AddVertex(centre + offset, {}, {}, Vec4(Vec3(color) * shade, color.a)));
  }
  return ring;
}

void Join(MeshData& mesh, const Ring& low, const Ring& high) {
  for (size_t i = 0; i < low.size(); ++i) {
    const size_t next = (i + 1) % low.size();
    mesh.AddQuad(low[i], high[i], high[next], low[next]);
  }
}

/// Smooths each stretch between creases by itself.
std::vector<ProfilePoint> Smoothed(const std::vector<ProfilePoint>& profile, int smooth) {
  std::vector<ProfilePoint> result;
  std::vector<Vec2> places;
  std::vector<Vec4> colors;
  for (size_t i = 0; i < profile.size(); ++i) {
    places.push_back(profile[i].place);
    colors.push_back(profile[i].color);
    // A place given twice in a row is a crease: the first ends this stretch and the second begins
    // the next. Each gets its own ring, so normals do not blend across it.
    if (i + 1 < profile.size() && profile[i + 1].place != profile[i].place) continue;
    // Two points stay a straight line. Four points with smooth 3 give 9 steps, so 10 points.
    const int steps = places.size() > 2 ? static_cast<int>(places.size() - 1) * smooth : 1;
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      result.push_back({SampleCurve(places, t), SampleLinear(colors, t)});
    }
    places.clear();
    colors.clear();
  }
  return result;
}

// Once filled in by Stations(), across is at right angles to forward; tubes and ribbons extend
// their radius along it.
struct Station {
  Vec3 centre, forward, across;
  float radius;
  Vec4 color;
};

/// Frames along the path that twist as little as they can.
std::vector<Station> Stations(const TubeShape& shape) {
  std::vector<Station> stations;
  Vec3 across = shape.across;
  for (int step = 0; step <= shape.steps; ++step) {
    const float t = static_cast<float>(step) / shape.steps;
    // SampleCurve() clamps its place, so at the ends this looks to one side only.
    const Vec3 ahead = SampleCurve(shape.path, t + 0.01f) - SampleCurve(shape.path, t - 0.01f);
    const Vec3 forward = Normalized(ahead * 100.f);
    // When across nearly lines up with forward, little of it would survive the next step, so its
    // axes are exchanged: 0, 0, 1 becomes 0, 1, 0.
    if (std::abs(glm::dot(across, forward)) > 0.99f) across = Vec3(across.y, across.z, across.x);
    // Only the part along forward is removed from the previous across, which carries the frame on
    // from step to step.
    across = Normalized(across - forward * glm::dot(across, forward));
    // A smooth curve can swing below 0 between small radii.
    stations.push_back({SampleCurve(shape.path, t), forward, across,
                        std::max(SampleCurve(shape.radii, t), 0.f), SampleLinear(shape.colors, t)});
  }
  return stations;
}

}  // namespace

MeshData MakeLathe(const std::vector<ProfilePoint>& profile, Section section, int smooth) {
  MeshData mesh;
  Ring previous;
  // Each place holds the radius in x and the height in y.
  for (const auto& [place, color] : smooth > 1 ? Smoothed(profile, smooth) : profile) {
    const float radius = std::max(place.x, 0.f);
    Ring ring = AddRing(mesh, section, {0, place.y, 0}, {radius, 0, 0}, {0, 0, radius}, {}, color);
    if (!previous.empty()) Join(mesh, previous, ring);
    previous = std::move(ring);
  }
  mesh.SmoothNormals();
  return mesh;
}

std::vector<ProfilePoint> PillProfile(float radius, float length, int steps) {
  std::vector<ProfilePoint> profile;
  for (int step = -steps; step <= steps; ++step) {
    const float angle = glm::radians(90.f) * step / steps;
    // The cosine of 90 degrees is not exactly 0 in floats, so the tips are set to it.
    const Vec2 place = Vec2(std::abs(step) == steps ? 0 : std::cos(angle), std::sin(angle)) * radius;
    if (step <= 0) profile.push_back({place - Vec2(0, length / 2)});
    // The middle step belongs to both halves, and the straight wall lies between its two copies.
    // Without a length it is added once, as a repeated place would count as a crease.
    if (step > 0 || (step == 0 && length > 0)) profile.push_back({place + Vec2(0, length / 2)});
  }
  return profile;
}

MeshData MakeTube(const TubeShape& shape) {
  const std::vector<Station> stations = Stations(shape);
  const bool closed = shape.path.size() > 3 && glm::distance(shape.path.front(), shape.path.back()) < 1e-3f;
  MeshData mesh;
  std::vector<Ring> rings;
  const auto add = [&](const Station& at, float shift, float scale) {
    // With scale 0 the ring shrinks to a point, which closes an open end.
    const Vec3 x = at.across * at.radius * scale, z = glm::cross(x, at.forward);
    const Vec3 centre = at.centre + at.forward * (at.radius * shift * shape.flat);
    rings.push_back(AddRing(mesh, shape.section, centre, x, z * shape.flat, -z * shape.fold, at.color));
  };
  // The tip lies half a radius beyond the end, less when flattened. An end without radius is a
  // point already.
  if (!closed && stations.front().radius > 1e-4f) add(stations.front(), -0.5f, 0);
  // A loop leaves out its last station and uses the first ring again, so that normals run smoothly
  // over the joint.
  for (size_t i = 0; i < stations.size() - (closed ? 1 : 0); ++i) add(stations[i], 0, 1);
  if (closed) rings.push_back(rings.front());
  if (!closed && stations.back().radius > 1e-4f) add(stations.back(), 0.5f, 0);
  for (size_t i = 1; i < rings.size(); ++i) Join(mesh, rings[i - 1], rings[i]);
  mesh.SmoothNormals();
  return mesh;
}

MeshData MakeRibbon(const TubeShape& shape) {
  MeshData mesh;
  float travelled = 0;
  Vec3 previous = shape.path.front();
  for (const Station& at : Stations(shape)) {
    // The distance covered becomes the second texture coordinate, so a texture repeats by length
    // and not by step.
    travelled += glm::distance(previous, at.centre);
    previous = at.centre;
    const Vec3 normal = glm::cross(at.forward, at.across);
    const uint32_t left = mesh.AddVertex(at.centre - at.across * at.radius, normal, {0, travelled}, at.color);
    mesh.AddVertex(at.centre + at.across * at.radius, normal, {1, travelled}, at.color);
    // The first station has nothing to join. Later ones connect to the two vertices before them,
    // facing the same way as normal.
    if (left > 0) mesh.AddQuad(left - 2, left, left + 1, left - 1);
  }
  return mesh;
}

}  // namespace Engine
