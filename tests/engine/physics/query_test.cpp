/*
 * Checks ray casts, sphere casts and overlaps against answers found by other means. Exact casts
 * are compared with a slow trace that needs just a function for the shape's nearest point, run in
 * double precision. Casts made together are compared with the same casts made singly, and the
 * other tests use distances that can be worked out by hand. Where a comparison may skip casts or
 * find nothing, counts of hits make sure that enough was really compared.
 */
#include <functional>

#include "engine/base/random.h"
#include "engine/geometry/mesh.h"
#include "engine/geometry/solids.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Engine {
namespace {

using Point = glm::dvec3;
using NearestPoint = std::function<Point(Point)>;

// Half the size of the 100 by 20 by 60 box, in the shape's own unrotated frame. A point inside is
// its own nearest point.
Point NearestOfBox(Point p) { return glm::clamp(p, Point(-50, -10, -30), Point(50, 10, 30)); }

// Nearest point of a capsule along Z with radius 8 and length 100: its core line ends at 50 - 8 =
// 42. Points inside are returned as they are, which also avoids normalizing a zero vector on the
// core.
Point NearestOfCapsule(Point p) {
  const Point core(0, 0, std::clamp(p.z, -42.0, 42.0));
  return glm::distance(p, core) <= 8 ? p : core + glm::normalize(p - core) * 8.0;
}

class Queries : public PhysicsFixture {
 protected:
  /// Compares casts with a sphere that creeps along the ray by its distance from the shape, which needs
  /// nothing but the shape's nearest point.
  void ExpectExactCasts(SceneObject& object, const NearestPoint& nearest) {
    Transform& transform = object.GetTransform();
    transform.SetPositionAndRotation({120, -40, 75}, FromEuler({31, 117, -48}));
    // Turns and moves but doesn't scale, since the nearest-point functions already describe the
    // shape at its full size.
    const auto toWorld = [&](Point p) { return transform.Position() + transform.Rotation() * Vec3(p); };
    Random random(7);
    int hits = 0;
    for (int i = 0; i < 1500; ++i) {
      // Starts 75 away from the centre, while the box's corners lie about 59 away and the sphere's
      // radius is at most 6, so no cast starts in touch with the shape.
      const Point origin = Normalized(random.InsideUnitSphere()) * 75.0f;
      // Aims reach past the shape on some axes, such as 14 against the box's half height of 10, so
      // that some casts miss.
      const Point aim = random.InsideUnitSphere() * Vec3(30, 14, 55);
      const Point direction = glm::normalize(aim - origin);
      const double radius = random.Range(0.1f, 6);
      double travel = 0;
      double gap = 1;
      // Moving by the gap can't pass through the shape, as no part of it is nearer than that. The
      // trace ends at contact or beyond 160, which is more than the 150 across the sphere of
      // starts; the step limit ends traces that close in too slowly.
      for (int step = 0; step < 5000 && gap > 1e-7 && travel < 160; ++step) {
        const Point centre = origin + direction * travel;
        gap = glm::distance(centre, nearest(centre)) - radius;
        travel += gap;
      }
      const Point centre = origin + direction * travel;
      const Point normal = glm::normalize(centre - nearest(centre));
      if (travel < 160 && glm::dot(normal, direction) > -0.05) continue;  // Grazing: rounding decides.

      const Ray ray{toWorld(origin), transform.DirectionToWorld(direction)};
      const auto hit = Physics::SphereCast(ray, static_cast<float>(radius), 160);
      ASSERT_EQ(hit.has_value(), travel < 160) << "cast " << i;
      if (!hit) continue;
      ++hits;
      // The point lies on the shape's surface, whereas the distance is how far the sphere's centre
      // has travelled.
      ASSERT_LT(glm::distance(hit->point, toWorld(nearest(centre))), 0.01) << "cast " << i;
      ASSERT_LT(Angle(hit->normal, transform.DirectionToWorld(normal)), 0.5) << "cast " << i;
      ASSERT_NEAR(hit->distance, travel, 0.01) << "cast " << i;
    }
    EXPECT_GT(hits, 400);
  }

  // A box of size 1 stretched by the object's scale, so that casts have to cope with scaled
  // triangles; a negative size mirrors the mesh.
  SceneObject& MeshBox(Vec3 size) {
    SceneObject& object = At(Vec3(0));
    object.Add<MeshCollider>().mesh = std::make_shared<Mesh>(MakeBox(Vec3(1), 0, 1, 0.1f));
    object.GetTransform().SetLocalScale(size);
    return object;
  }

  const Ray down{{0, 5, 0}, -kUp};
};

TEST_F(Queries, SphereCastsAreExactOnALargeRotatedBox) {
  ExpectExactCasts(Box(Vec3(0), {100, 20, 60}), NearestOfBox);
}

TEST_F(Queries, SphereCastsAreExactOnALargeRotatedCapsule) {
  SceneObject& object = At(Vec3(0));
  auto& capsule = object.Add<CapsuleCollider>();
  capsule.axis = CapsuleCollider::Axis::Z;
  capsule.radius = 4;
  capsule.height = 10;
  // Scales the radius from 4 to 8 and the height from 10 to 100, the measures that the
  // nearest-point function assumes.
  object.GetTransform().SetLocalScale({2, 2, 10});
  ExpectExactCasts(object, NearestOfCapsule);
}

TEST_F(Queries, SphereCastsAreExactOnAStretchedAndMirroredMesh) {
  // Mirroring along X leaves a centred box the same in outline, so the plain box's nearest points
  // still apply.
  ExpectExactCasts(MeshBox({-100, 20, 60}), NearestOfBox);
}

// Short casts that end just short of a shape or just reach it, slanting past its edges, as a spider's probes
// pass the edges of what it walks on: where a sphere's path meets a face's plane beside the face, an edge may
// still be met before the cast ends, from above a box's corner or from beside and below a plate's rim.
TEST_F(Queries, ShortSphereCastsAreExactPastEdges) {
  MeshBox({4, 2, 4});
  At({10, 0, 0}).Add<MeshCollider>().mesh = std::make_shared<Mesh>(MakePlane({4, 4}, 4));
  struct Case {
    Point centre, halfSize;
  };
  Random random(5);
  for (const auto& [centre, halfSize] : {Case{{0, 0, 0}, {2, 1, 2}}, Case{{10, 0, 0}, {2, 0, 2}}}) {
    const auto nearest = [&](Point p) { return glm::clamp(p, centre - halfSize, centre + halfSize); };
    int hits = 0;
    int misses = 0;
    for (int i = 0; i < 4000; ++i) {
      // Starts within 1.5 of the shape's surface or inside it, so that short casts often end near
      // an edge.
      Point origin =
          nearest(centre + Point(random.InsideUnitSphere() * 4.0f)) + Point(random.InsideUnitSphere() * 1.5f);
      // The added 0.2 gives aims some height for the plate too, whose half height is 0.
      Point aim = centre + Point(random.InsideUnitSphere() * 3.0f) * (halfSize + 0.2);
      if (halfSize.y == 0) {  // A plate has a front only, which casts meet from above.
        origin.y = std::abs(origin.y);
        aim.y = -std::abs(aim.y);
      }
      const Point direction = glm::normalize(aim - origin);
      const double radius = random.Range(0.05f, 0.6f);
      const double length = random.Range(0.1f, 2.5f);
      // Starts that touch the shape or nearly do are left out, because casts don't report what
      // they already overlap.
      if (glm::distance(origin, nearest(origin)) < radius + 0.01) continue;
      double travel = 0;
      double gap = 1;
      // Once the trace is past the cast's length the answer is a miss, so it needn't go on to find
      // a contact further off.
      for (int step = 0; step < 5000 && gap > 1e-9 && travel < length + 0.01; ++step) {
        gap = glm::distance(origin + direction * travel, nearest(origin + direction * travel)) - radius;
        travel += gap;
      }
      const Point reached = origin + direction * travel;
      if (std::abs(travel - length) < 1e-4) continue;  // Ends at the surface: rounding decides.
      if (travel < length && glm::dot(glm::normalize(reached - nearest(reached)), direction) > -0.05)
        continue;

      const auto hit =
          Physics::SphereCast({origin, direction}, static_cast<float>(radius), static_cast<float>(length));
      ASSERT_EQ(hit.has_value(), travel < length) << "cast " << i << " near " << centre.x;
      if (!hit) {
        ++misses;
        continue;
      }
      ++hits;
      ASSERT_NEAR(hit->distance, travel, 1e-4) << "cast " << i << " near " << centre.x;
      ASSERT_LT(glm::distance(Point(hit->point), nearest(reached)), 1e-4)
          << "cast " << i << " near " << centre.x;
    }
    // Counted for each shape, so that neither hits nor misses can pass untested.
    EXPECT_GT(hits, 600);
    EXPECT_GT(misses, 800);
  }
}

TEST_F(Queries, RaysHitFromOutsideOnlyAndWithinTheirLength) {
  // The list creates all three shapes in the same place before the loop starts, so layer 1 singles
  // out the one being tested. Each spans -1 to 1, which puts its top 4 below the ray's start.
  for (const Ref<SceneObject> object : {&Box(Vec3(0), Vec3(2)), &Ball(Vec3(0), 1), &MeshBox(Vec3(2))}) {
    object->SetLayer(1);
    const LayerMask mask = LayerMask::Of(1);
    const auto hit = Physics::Raycast(down, 10, mask);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-5);
    EXPECT_NEAR(hit->normal.y, 1, 1e-5);
    EXPECT_EQ(&hit->collider->Owner(), object.Get());
    EXPECT_FALSE(Physics::Raycast(down, 3.9f, mask));
    // Starts inside the shape find nothing, and neither does a sphere that overlaps it at the
    // start: from 1.2 with radius 0.5 it reaches down to 0.7, below the top at 1.
    EXPECT_FALSE(Physics::Raycast({{0, 0.5f, 0}, -kUp}, 10, mask));
    EXPECT_FALSE(Physics::SphereCast({{0, 1.2f, 0}, -kUp}, 0.5f, 10, mask));
    DestroyNow(object.Get());
  }
}

TEST_F(Queries, SeeTheNearestSolidWhereCodeLastPutIt) {
  SceneObject& floor = Floor();
  SceneObject& cart = At({0, 2, 0});
  Loose(cart);
  SceneObject& load = Ball({0, 2, 0});
  load.GetTransform().SetParent(&cart.GetTransform());
  // Stands between the ray's start and the load, so it would be hit first if casts saw triggers.
  Box({0, 4, 0}).Get<Collider>()->isTrigger = true;

  // No time passes between these checks, so each change must show in the very next query. The
  // collider is the load's own, while the transform is that of the body carrying it, and the
  // load's again once it is detached.
  EXPECT_EQ(&Physics::Raycast(down, 10)->collider->Owner(), &load);
  EXPECT_EQ(&Physics::Raycast(down, 10)->transform->Owner(), &cart);
  load.GetTransform().SetParent(nullptr);
  EXPECT_EQ(&Physics::Raycast(down, 10)->transform->Owner(), &load);
  load.GetTransform().SetPosition({9, 2, 0});
  EXPECT_EQ(&Physics::Raycast(down, 10)->transform->Owner(), &floor);
  floor.SetActive(false);
  EXPECT_FALSE(Physics::Raycast(down, 10));
  floor.SetActive(true);
  // The object may outlast this call until the frame ends, yet queries must no longer find it.
  Destroy(&floor);
  EXPECT_FALSE(Physics::Raycast(down, 10));
}

// Hills coarse, finer and fine (more triangles near the casts than they are worth sharing), a rock, a
// stretched and mirrored box, a ball on a body, a trigger and a box on a layer that the casts leave out,
// with the casts in a spider's cluster around each place; some start inside, some are not casts at all.
TEST_F(Queries, SphereCastsTogetherAnswerAsEachAlone) {
  const std::array divisions{12, 48, 160};
  for (size_t i = 0; i < divisions.size(); ++i) {
    MeshData hills = MakePlane({40, 40}, divisions[i]);
    for (Vec3& position : hills.positions)
      position.y = 2 * std::sin(position.x * 0.4f) * std::cos(position.z * 0.3f);
    // The hills are 40 wide and 50 apart, so they don't overlap; the places at X 53 and 97 lie
    // over the second and third.
    At({50.0f * static_cast<float>(i), 0, 0}).Add<MeshCollider>().mesh = std::make_shared<Mesh>(hills);
  }
  SceneObject& rock = At({-8, 1, 4});
  rock.Add<MeshCollider>().mesh = std::make_shared<Mesh>(MakeRock(3, 2, 0.5f));
  rock.GetTransform().SetLocalScale({3, -2, 2.5f});
  rock.GetTransform().SetRotation(FromEuler({20, 70, -10}));
  MeshBox({-4, 1, 3}).GetTransform().SetPositionAndRotation({6, 1, -5}, FromEuler({0, 30, 15}));
  Loose(Ball({2, 2.5f, 2}));
  Box({-2, 2, -2}).Get<Collider>()->isTrigger = true;
  Box({0, 2, 6}).SetLayer(3);

  Random random(11);
  int hits = 0;
  for (const Vec3& place : {Vec3(0, 3, 0), Vec3(-8, 3, 4), Vec3(6, 3, -5), Vec3(2, 3, 2), Vec3(0, 3, 6),
                            Vec3(53, 3, 1), Vec3(97, 3, 2)}) {
    std::vector<SphereSweep> sweeps;
    for (int i = 0; i < 40; ++i) {
      // The shift of 0.9 turns nearly all casts downward, toward the ground.
      const Vec3 direction = Normalized(random.InsideUnitSphere() - Vec3(0, 0.9f, 0));
      sweeps.push_back(
          {{place + random.InsideUnitSphere() * 2.0f, direction}, random.Range(0, 0.4f), random.Range(1, 5)});
    }
    // A cast without direction and one without length must still take up their places in the
    // answers, or later ones would be matched with the wrong cast.
    sweeps.push_back({{place, Vec3(0)}, 0.2f, 2});
    sweeps.push_back({{place, -kUp}, 0.2f, 0});
    const auto together = Physics::SphereCasts(sweeps, ~LayerMask::Of(3));
    ASSERT_EQ(together.size(), sweeps.size());
    for (size_t i = 0; i < sweeps.size(); ++i) {
      const auto& [ray, radius, length] = sweeps[i];
      const auto alone = Physics::SphereCast(ray, radius, length, ~LayerMask::Of(3));
      ASSERT_EQ(together[i].has_value(), alone.has_value()) << "cast " << i << " near " << place.x;
      if (!alone) continue;
      ++hits;
      // Compared for equality, not nearness: casting together must not change even the rounding.
      EXPECT_EQ(together[i]->point, alone->point);
      EXPECT_EQ(together[i]->normal, alone->normal);
      EXPECT_EQ(together[i]->distance, alone->distance);
      EXPECT_EQ(together[i]->collider.Get(), alone->collider.Get());
      EXPECT_EQ(together[i]->transform.Get(), alone->transform.Get());
    }
  }
  EXPECT_GT(hits, 100);
}

TEST_F(Queries, OverlapsComeNearestFirstWithTheirNearestPoints) {
  MeshBox({20, 2, 20});
  Ball({1, 2, 0});
  Box({-2, 2, 0});
  // The ball's surface is 0.5 away and the mesh's top 1, so they come in that order; the box's
  // side is 1.5 away, beyond the radius of 1.2. A radius of 0.4 reaches none of them.
  const std::vector<RayHit> hits = Physics::OverlapSphere({0, 2, 0}, 1.2f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_LT(glm::distance(hits[0].point, Vec3(0.5f, 2, 0)), 1e-5);
  EXPECT_LT(glm::distance(hits[1].point, Vec3(0, 1, 0)), 1e-5);
  EXPECT_FALSE(Physics::CheckSphere({0, 2, 0}, 0.4f));
}

}  // namespace
}  // namespace Engine
