#pragma once

#include "game/core/script.h"

namespace Engine {
class MeshRenderer;
class Rigidbody;
class SoundEmitter;
}  // namespace Engine

namespace Scripts::Interactable {
class InteractableCoin;
}
namespace Scripts::Web {
class WebJoint;
}

namespace Scripts::Environment {

/// A prop that can be pushed, pulled with a web, tied into one, and perhaps broken.
class MovableObject : public Component {
 public:
  static void Describe(Type<MovableObject>& type);

  /// While web joints hold it, it is on the layer "WebbedObject".
  void AddWebJoint(Web::WebJoint& webJoint);
  void RemoveWebJoint(const Web::WebJoint& webJoint);
  void Break();
  void SetLayer(const std::string& layer);
  Ref<SoundEmitter> CollisionSound() const { return collisionSound; }
  void SetCollisionSound(Ref<SoundEmitter> emitter) { collisionSound = emitter; }

  bool canBePushed = true;
  float minSpeedForCollisionSound = 3;
  float maxSpeedForCollisionSound = 15;
  float jointBreakPopForce = 1;
  std::vector<Ref<MeshRenderer>> meshRenderers;  ///< Their objects follow its layer.
  bool canBreak = false;
  float breakSpeed = 0;
  std::vector<Ref<SceneObject>> brokenPieces;
  std::vector<Ref<Interactable::InteractableCoin>> coinsInside;  ///< Templates; each gives one coin.
  float coinSpawnRadius = 0;
  Ref<SceneObject> objectInside;     ///< A template.
  Ref<SoundEmitter> collisionSound;  ///< Without it no impact breaks the object either.
  Ref<SoundEmitter> jointBreakSound;
  Ref<SoundEmitter> breakSound;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateLayer(); }
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnJointBreak(float force) override;

  void UpdateLayer();
  /// Gives a piece this share of the object's motion.
  void PassMotionTo(SceneObject& piece, float share) const;
  void ReleaseCoins();
  void ReleaseObjectInside();

  std::vector<Ref<Web::WebJoint>> connectedWebJoints_;
  Ref<Rigidbody> rb_;
};

}  // namespace Scripts::Environment
