/*
 * Casts the same 20,000 spheres at the same hilly mesh with the engine's physics and with Bullet,
 * and reports how many times faster the engine is. The mesh and the rays are made once and shared
 * by both timings. Each timing also passes back its number of hits, and the ratio is reported only
 * if the two counts nearly agree, since casts that miss the ground could be fast for the wrong
 * reason.
 */
#include <btBulletCollisionCommon.h>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/solids.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/sim/convert.h"
#include "engine/scene/world.h"

namespace {

using namespace Engine;
using Sim::ToBullet;

// The casts that a walking spider makes.
constexpr float kRadius = 0.25f;
constexpr float kLength = 2.4f;
constexpr int kCasts = 20000;

// Shapes the mesh and also places the probes, so that each probe starts at a known height over the
// ground.
float HillHeight(float x, float z) { return 4 * std::sin(x * 0.11f) * std::cos(z * 0.07f); }

/// 32,258 triangles.
MeshData Hills() {
  // 127 cells along each side, with two triangles in each, make 127 * 127 * 2 = 32,258.
  MeshData hills = MakePlane({200, 200}, 127);
  for (Vec3& position : hills.positions) position.y = HillHeight(position.x, position.z);
  return hills;
}

std::vector<Ray> Probes() {
  // The fixed seed gives the same rays in every run, so that figures can be compared.
  Random random(1);
  std::vector<Ray> rays;
  for (int i = 0; i < kCasts; ++i) {
    // Keeps the starting points within 90 units of the origin, on a plane that is 200 across.
    const Vec2 place = random.InsideUnitCircle() * 90.0f;
    // The random part is at most 0.7 long and the downward part is 1, so the sum is never zero and
    // always points down, by 0.3 to 1.7 before it is normalized.
    rays.push_back({{place.x, HillHeight(place.x, place.y) + 1, place.y},
                    Normalized(random.InsideUnitSphere() * 0.7f - kUp)});
  }
  return rays;
}

double TimeOurs(const MeshData& hills, const std::vector<Ray>& rays, int& hits) {
  World world;
  world.Create("Hills").Add<MeshCollider>().mesh = std::make_shared<Mesh>(hills);
  return Bench::MedianMilliseconds(5, [&] {
    // Reset in each of the five runs, so that the count is for one pass over the rays.
    hits = 0;
    for (const Ray& ray : rays) hits += Physics::SphereCast(ray, kRadius, kLength).has_value();
  });
}

double TimeBullet(const MeshData& hills, const std::vector<Ray>& rays, int& hits) {
  btTriangleMesh triangles;
  const auto corner = [&](size_t i) { return ToBullet(hills.positions[hills.indices[i]]); };
  for (size_t i = 0; i < hills.indices.size(); i += 3)
    triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  // Bullet builds its tree over the triangles here, outside the timed part.
  btBvhTriangleMeshShape shape(&triangles, true);
  btCollisionObject ground;
  ground.setCollisionShape(&shape);
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  world.addCollisionObject(&ground);

  const btSphereShape sphere(kRadius);
  return Bench::MedianMilliseconds(5, [&] {
    hits = 0;
    for (const Ray& ray : rays) {
      const btTransform from = ToBullet(Pose{ray.origin});
      const btTransform to = ToBullet(Pose{ray.At(kLength)});
      // The callback remembers the closest hit so far, so each ray needs a new one.
      btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
      world.convexSweepTest(&sphere, from, to, result);
      hits += result.hasHit();
    }
  });
}

}  // namespace

BENCH(SphereCast) {
  const MeshData hills = Hills();
  const std::vector<Ray> rays = Probes();
  int ourHits = 0;
  int bulletHits = 0;
  const double ours = TimeOurs(hills, rays, ourHits);
  const double bullet = TimeBullet(hills, rays, bulletHits);
  // Allows a difference of 200 hits, one in a hundred casts, as the two libraries may disagree on
  // grazing contacts.
  if (std::abs(ourHits - bulletHits) > kCasts / 100)
    throw Error("{} hits against Bullet's {}", ourHits, bulletHits);
  // The slower time is on top: 30 ms for Bullet against 10 ms for the engine gives 3.
  Bench::AtLeast("sphere cast on terrain, speed against Bullet's", bullet / ours, 3, "x");
}
