/*
 * Keeps a strand of web stretched between two joints. Setup stores the joints and their bodies and
 * registers the thread with both; from then on each physics step places it anew, unless both
 * bodies sleep. Deletion undoes the links at both ends before the object goes.
 */
#include "game/web/web_thread.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "game/core/dont_destroy_me.h"
#include "game/wardrobe/color_palette.h"
#include "game/web/web_joint.h"

namespace Scripts::Web {

ENGINE_TYPE(WebThread);

void WebThread::Describe(Type<WebThread>& type) {
  type.Field("meshRenderer", &WebThread::meshRenderer)
      .Field("capsuleCollider", &WebThread::capsuleCollider)
      .Field("colorPalette", &WebThread::colorPalette)
      .Property("WebJoints", &WebThread::WebJoints)
      .Property("Radius", &WebThread::Radius)
      .Operation("SetColor", &WebThread::SetColor);
}

float WebThread::Radius() const { return capsuleCollider->radius * GetTransform().LocalScale().x; }

void WebThread::SetupWebThread(WebJoint& webJoint1, WebJoint& webJoint2) {
  webJoints_ = {webJoint1, webJoint2};
  bodies_ = {webJoint1.Rb(), webJoint2.Rb()};
  webJoint1.AddAttachedWeb(*this);
  webJoint2.AddAttachedWeb(*this);
  // Forced, because the joints may already be asleep and the thread would then be shown without
  // ever having been placed.
  UpdateWebThread(true);
  Owner().SetActive(true);
}

void WebThread::UpdateWebThread(bool alwaysExecute) {
  if (!alwaysExecute && bodies_[0]->IsSleeping() && bodies_[1]->IsSleeping()) return;
  const Vec3 from = bodies_[0]->GetTransform().SteppedPose().position;
  const Vec3 to = bodies_[1]->GetTransform().SteppedPose().position;
  const float length = glm::distance(from, to);
  GetTransform().SetPositionAndRotation((from + to) / 2.0f, LookRotation(to - from));
  Transform& strand = meshRenderer->GetTransform();
  // The strand takes half the distance as its scale, the capsule all of it as its height: joints 6
  // apart give 3 and 6.
  strand.SetLocalScale({strand.LocalScale().x, length / 2, strand.LocalScale().z});
  capsuleCollider->SetHeight(length);
}

void WebThread::DeleteWebThread(bool removeConnections) {
  General::DontDestroyMe::RescueFrom(Owner());
  for (size_t end = 0; end < 2; ++end) {
    WebJoint& joint = *webJoints_[end];
    // With end 0 this is joint 1 and the other way round, so a spring goes whichever joint holds
    // it.
    WebJoint& other = *webJoints_[1 - end];
    joint.RemoveSpringJoint(other);
    if (removeConnections) joint.RemoveConnectedWebJoint(other);
    joint.RemoveAttachedWeb(*this);
  }
  DestroyNow(&Owner());
}

void WebThread::SetColor(int colorIndex) {
  // An index without a material leaves the present one in place.
  if (auto material = Wardrobe::ColorPaletteSO::Find(colorPalette.get(), colorIndex)) {
    meshRenderer->SetSharedMaterial(std::move(material));
  }
}

}  // namespace Scripts::Web
