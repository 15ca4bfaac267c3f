/*
 * Keeps the state of one knot: what it is tied to, which knots it is linked to and which threads
 * it holds. SetupWebJoint decides between free, pinned and fixed, and the later questions about
 * anchoring rest on that choice. The lists are one-sided, so whoever links or parts two knots must
 * do it on both. Springs sit on the body of one knot of a pair and are found by the body they
 * connect to.
 */
#include "game/web/web_joint.h"

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "game/core/dont_destroy_me.h"
#include "game/wardrobe/color_palette.h"
#include "game/web/web_thread.h"
#include "game/world/movable_object.h"

namespace Scripts::Web {

ENGINE_TYPE(WebJoint);

void WebJoint::Describe(Type<WebJoint>& type) {
  type.Field("rb", &WebJoint::rb)
      .Field("colorPalette", &WebJoint::colorPalette)
      .Field("meshRenderer", &WebJoint::meshRenderer)
      .Property("connectedWebJoints", &WebJoint::connectedWebJoints_)
      .Property("attachedWebThreads", &WebJoint::attachedWebThreads_)
      .Property("HasFixedJoint", &WebJoint::HasFixedJoint)
      .Operation("RemoveMeFromConnectedWebJoints", &WebJoint::RemoveMeFromConnectedWebJoints)
      .Operation("SetColor", &WebJoint::SetColor);
}

Transform& WebJoint::Node() const { return rb->GetTransform(); }

// Null is never linked, so callers may pass the joint of an end that has none.
bool WebJoint::IsLinkedTo(const WebJoint* other) const {
  return other && std::ranges::count(connectedWebJoints_, other, &Ref<WebJoint>::Get) > 0;
}

bool WebJoint::Holds(const WebThread* thread) const {
  return thread && std::ranges::count(attachedWebThreads_, thread, &Ref<WebThread>::Get) > 0;
}

// Stricter than HasFixedJoint, which stays true while the object is switched off.
bool WebJoint::IsAnchored() const {
  // A fixed joint lets go while the object is switched off.
  return rb->IsKinematic() || (attachedObject_ && attachedObject_->Owner().IsActive());
}

void WebJoint::SetupWebJoint(SceneObject* object1, Vec3 position) {
  // The place comes before the fixed joint, which is to hold the knot where it was put.
  GetTransform().SetPosition(position);
  // A position of zero leaves the knot free too, whatever the object.
  const bool free = !object1 || IsZero(position);
  attachedObject_ = free ? nullptr : object1->Get<Environment::MovableObject>();
  // Scenery has no MovableObject, so a knot on it becomes kinematic and stays put.
  rb->SetKinematic(!free && !attachedObject_);
  if (!attachedObject_) return;

  // Kept for LetGoOfObject, which gives the knot its own drag back.
  freeDrag_ = rb->Drag();
  rb->SetDrag(0);  // The knot must not brake what it is tied to.
  rb->Owner().Add<FixedJoint>([&](FixedJoint& joint) { joint.connectedBody = object1->Get<Rigidbody>(); });
  attachedObject_->AddWebJoint(*this);
}

void WebJoint::LetGoOfObject() {
  // With this cleared, OnDestroy no longer reports to the object.
  attachedObject_ = nullptr;
  rb->SetDrag(freeDrag_);
  Destroy(rb->Owner().Get<FixedJoint>());
}

void WebJoint::OnDestroy() {
  if (attachedObject_) attachedObject_->RemoveWebJoint(*this);
}

void WebJoint::AddConnectedWebJoint(WebJoint& webJoint) {
  // A neighbour is listed once, even if a second thread leads to it.
  if (!IsLinkedTo(&webJoint)) connectedWebJoints_.emplace_back(webJoint);
}

void WebJoint::AddAttachedWeb(WebThread& webThread) {
  if (!Holds(&webThread)) attachedWebThreads_.emplace_back(webThread);
}

void WebJoint::RemoveMeFromConnectedWebJoints() {
  // Changes the neighbours' lists, not the one being walked; this knot's own links stay.
  for (const Ref<WebJoint>& other : connectedWebJoints_) other->RemoveConnectedWebJoint(*this);
}

// Finds springs on this knot's body only. One made from the other side sits on the other body, so
// it has to be asked for there.
void WebJoint::RemoveSpringJoint(const WebJoint& connectedWebJoint) {
  for (SpringJoint* spring : rb->Owner().GetAll<SpringJoint>()) {
    if (spring->connectedBody != connectedWebJoint.rb) continue;
    General::DontDestroyMe::RescueFrom(rb->Owner());
    DestroyNow(spring);
  }
}

void WebJoint::SetColor(int webColorIndex) {
  // If the palette yields no material, the present one stays.
  if (auto material = Wardrobe::ColorPaletteSO::Find(colorPalette.get(), webColorIndex)) {
    meshRenderer->SetSharedMaterial(std::move(material));
  }
}

}  // namespace Scripts::Web
