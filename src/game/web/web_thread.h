#pragma once

#include "game/core/script.h"

namespace Engine {
class CapsuleCollider;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Scripts::Wardrobe {
class ColorPaletteSO;
}

namespace Scripts::Web {

class WebJoint;

/// A strand between two joints, which follows them and can be walked on.
class WebThread : public Component {
 public:
  static void Describe(Type<WebThread>& type);

  const std::array<Ref<WebJoint>, 2>& WebJoints() const { return webJoints_; }
  float Radius() const;

  void SetupWebThread(WebJoint& webJoint1, WebJoint& webJoint2);
  /// Unless `alwaysExecute`, a thread between two sleeping joints is left alone.
  void UpdateWebThread(bool alwaysExecute);
  /// Takes every spring between its joints with it. The joints stay, for the clean-up to decide on.
  void DeleteWebThread(bool removeConnections);
  void SetColor(int colorIndex);

  Ref<MeshRenderer> meshRenderer;  ///< On a child that spans the thread at a y scale of half its length.
  Ref<CapsuleCollider> capsuleCollider;
  std::shared_ptr<Wardrobe::ColorPaletteSO> colorPalette;

 private:
  void OnPhysicsStep() override { UpdateWebThread(false); }

  std::array<Ref<WebJoint>, 2> webJoints_;
  std::array<Ref<Rigidbody>, 2> bodies_;  ///< The joints', one step nearer: thousands are asked each step.
};

}  // namespace Scripts::Web
