#include "engine/scene/type.h"
#include "game/core/game_controller.h"

namespace Scripts::Game {

/// Puts a baby spider on each of its marks when the level loads.
class BabySpiderSpawner : public Component {
 public:
  static void Describe(Type<BabySpiderSpawner>& type) {
    type.Field("babySpiderPrefab", &BabySpiderSpawner::babySpiderPrefab)
        .Field("spawnPositions", &BabySpiderSpawner::spawnPositions);
  }

  Ref<SceneObject> babySpiderPrefab;
  Ref<Transform> spawnPositions;  ///< Its children are the marks.

 private:
  void OnCreate() override {
    for (const Transform* mark : std::vector(spawnPositions->Children())) {
      SceneObject& baby = Instantiate(*babySpiderPrefab, mark->Position(), mark->Rotation(), &GetTransform());
      baby.SetActive(true);
      Singletons::GameController::Instance()->AddBabySpider(baby);
    }
  }
};
ENGINE_TYPE(BabySpiderSpawner);

}  // namespace Scripts::Game
