#pragma once

#include "game/core/script.h"

namespace Engine {
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Scripts::Environment {
class MovableObject;
}
namespace Scripts::Wardrobe {
class ColorPaletteSO;
}

namespace Scripts::Web {

class WebThread;

/// A knot of a built web: free, pinned to scenery, or fixed to a movable object. Its body is on a child,
/// which is what moves, and carries the springs.
class WebJoint : public Component {
 public:
  static void Describe(Type<WebJoint>& type);

  Ref<Rigidbody> Rb() const { return rb; }
  Transform& Node() const;
  bool HasFixedJoint() const { return attachedObject_ != nullptr; }
  const std::vector<Ref<WebJoint>>& ConnectedWebJoints() const { return connectedWebJoints_; }
  const std::vector<Ref<WebThread>>& AttachedWebThreads() const { return attachedWebThreads_; }
  bool IsLinkedTo(const WebJoint* other) const;
  bool Holds(const WebThread* thread) const;
  /// Pinned to the scenery, or fixed to an object that is there: a web with no such knot hangs on nothing.
  bool IsAnchored() const;

  /// Free without an object; else fixed to it if it is movable, or pinned.
  void SetupWebJoint(SceneObject* object1, Vec3 position);
  /// Its object is going: it hangs free from now on, and can come to rest.
  void LetGoOfObject();

  // These change this joint's lists only.
  void AddConnectedWebJoint(WebJoint& webJoint);
  void RemoveConnectedWebJoint(WebJoint& webJoint) { std::erase(connectedWebJoints_, &webJoint); }
  void AddAttachedWeb(WebThread& webThread);
  void RemoveAttachedWeb(WebThread& webThread) { std::erase(attachedWebThreads_, &webThread); }

  void RemoveMeFromConnectedWebJoints();
  /// Every spring from this joint's body to the other's.
  void RemoveSpringJoint(const WebJoint& connectedWebJoint);
  void SetColor(int webColorIndex);

  Ref<Rigidbody> rb;
  std::shared_ptr<Wardrobe::ColorPaletteSO> colorPalette;
  Ref<MeshRenderer> meshRenderer;

 private:
  void OnDestroy() override;

  std::vector<Ref<WebJoint>> connectedWebJoints_;
  std::vector<Ref<WebThread>> attachedWebThreads_;
  Ref<Environment::MovableObject> attachedObject_;
  float freeDrag_ = 0;
};

}  // namespace Scripts::Web
