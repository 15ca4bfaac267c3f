/*
 * Gives the physics tests a fresh world each, with helpers that create objects, give them a
 * collider or a body, and advance time. The world owns what the helpers return, and a collider
 * without a body stays put as scenery.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

/// An empty world with a gravity of 10, and short ways to fill it.
class PhysicsFixture : public testing::Test {
 protected:
  static constexpr float kGravity = 10;

  PhysicsFixture() { Physics::SetGravity({0, -kGravity, 0}); }

  SceneObject& At(Vec3 position, Transform* parent = nullptr) {
    SceneObject& object = world.Create("Thing", parent);
    object.GetTransform().SetPosition(position);
    return object;
  }

  SceneObject& Box(Vec3 position, Vec3 size = Vec3(1)) {
    SceneObject& object = At(position);
    object.Add<BoxCollider>().size = size;
    return object;
  }

  SceneObject& Ball(Vec3 position, float radius = 0.5f) {
    SceneObject& object = At(position);
    object.Add<SphereCollider>().radius = radius;
    return object;
  }

  /// Its top is at height 0.
  SceneObject& Floor() { return Box({0, -0.5f, 0}, {100, 1, 100}); }

  static Rigidbody& Loose(SceneObject& object, float mass = 1) {
    Rigidbody& body = object.Add<Rigidbody>();
    body.SetMass(mass);
    return body;
  }

  // Counts physics steps, not frames: the time is rounded to whole steps, and frames of half a
  // step run until that many are done. Less than half a step rounds to none and runs nothing.
  void Run(float seconds) {
    const uint64_t end = Time::StepCount() + static_cast<uint64_t>(std::lround(seconds / Time::kStep));
    while (Time::StepCount() < end) world.RunFrame(Time::kStep / 2);
  }

  World world;
};

}  // namespace Engine
