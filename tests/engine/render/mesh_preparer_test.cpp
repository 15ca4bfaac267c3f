#include "engine/render/mesh_preparer.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/geometry/solids.h"
#include "engine/scene/convert.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

/// A mesh that is built only once the test lets it, and notes the thread that destroys it.
class HeldMesh : public Mesh {
 public:
  HeldMesh(std::latch& building, std::latch& release, std::thread::id& diedOn)
      : building_(building), release_(release), diedOn_(diedOn) {}
  ~HeldMesh() override { diedOn_ = std::this_thread::get_id(); }

 private:
  MeshData Build() const override {
    building_.count_down();
    release_.wait();
    return MakeRock(1, 3, 0.5f);
  }

  std::latch& building_;
  std::latch& release_;
  std::thread::id& diedOn_;
};

/// A merged mesh of these parts, as content makes it.
std::shared_ptr<const Mesh> MergedOf(const std::vector<std::shared_ptr<Mesh>>& parts) {
  const TypeInfo& type = *TypeInfo::Find("MergedMesh");
  std::shared_ptr<Mesh> merged(static_cast<Mesh*>(type.create()));
  type.FindMember("parts")->Set(*merged, ToValue(parts));
  return merged;
}

void ExpectSame(const MeshLevels& made, const MeshLevels& expected) {
  EXPECT_EQ(made.indices, expected.indices);
  ASSERT_EQ(made.levels.size(), expected.levels.size());
  for (size_t i = 0; i < made.levels.size(); ++i) {
    EXPECT_EQ(made.levels[i].error, expected.levels[i].error);
    ASSERT_EQ(made.levels[i].slots.size(), expected.levels[i].slots.size());
    for (size_t slot = 0; slot < made.levels[i].slots.size(); ++slot) {
      EXPECT_EQ(made.levels[i].slots[slot].first, expected.levels[i].slots[slot].first);
      EXPECT_EQ(made.levels[i].slots[slot].count, expected.levels[i].slots[slot].count);
    }
  }
}

// A dying mesh retires its handles, which the drawing thread reads without a lock, so a worker must never
// be the one to let go of it last.
TEST(MeshPreparer, AMeshDroppedWhileAWorkerMakesItsLevelsDiesOnTheThreadThatUsesMeshes) {
  std::latch building(1), release(1);
  std::thread::id diedOn;
  {
    MeshPreparer preparer;
    auto mesh = std::make_shared<HeldMesh>(building, release, diedOn);
    preparer.Prepare(mesh);
    building.wait();
    mesh.reset();
    release.count_down();
  }
  EXPECT_EQ(diedOn, std::this_thread::get_id());
}

// A merged mesh lets go of its parts as soon as it is built, which here happens on a worker.
TEST(MeshPreparer, APartThatOnlyAMergedMeshHeldDiesOnTheThreadThatUsesMeshes) {
  std::latch building(1), release(1);
  std::thread::id diedOn;
  MeshPreparer preparer;
  auto part = std::make_shared<HeldMesh>(building, release, diedOn);
  const auto merged = MergedOf({part});
  part.reset();
  preparer.Prepare(merged);
  building.wait();
  release.count_down();
  const Mesh* const taken[] = {merged.get()};
  EXPECT_FALSE(preparer.Take(taken).at(0).levels.empty());
  EXPECT_EQ(diedOn, std::this_thread::get_id());
}

TEST(MeshPreparer, EachMeshGetsTheLevelsItWouldHaveAloneWhateverWasHandedOverOrDropped) {
  // Five shapes, each in four copies: the workers share the work of copies among themselves.
  std::vector<std::shared_ptr<const Mesh>> meshes;
  for (int copy = 0; copy < 4; ++copy) {
    for (int seed = 0; seed < 5; ++seed) meshes.push_back(std::make_shared<Mesh>(MakeRock(seed, 3, 0.5f)));
  }
  std::vector<MeshLevels> expected;
  for (const auto& mesh : meshes) expected.emplace_back(*mesh);

  MeshPreparer preparer;
  // Some are handed over twice, some never; and some meshes die before they are taken.
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (i % 5 != 4) preparer.Prepare(meshes[i]);
    if (i % 3 == 0) preparer.Prepare(meshes[i]);
  }
  for (int i = 0; i < 8; ++i) preparer.Prepare(std::make_shared<Mesh>(MakeRock(i % 5, 3, 0.5f)));
  std::vector<const Mesh*> taken;
  for (size_t i = meshes.size(); i-- > 0;) taken.push_back(meshes[i].get());
  const std::vector<MeshLevels> made = preparer.Take(taken);
  ASSERT_EQ(made.size(), taken.size());
  for (size_t i = 0; i < taken.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSame(made[i], expected[taken.size() - 1 - i]);
  }
}

}  // namespace
}  // namespace Engine
