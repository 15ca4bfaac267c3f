// Anchors, and the threads that stay.
#include "engine/audio/sound_emitter.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/utils.h"
#include "game/spider/body_movement.h"
#include "game/web/web_controller.h"
#include "game/web/web_joint.h"
#include "game/web/web_target.h"
#include "game/web/web_thread.h"

namespace Scripts::Singletons {

using Web::WebJoint;
using Web::WebThread;

// The joint and the thread are looked up through the parents, since the object that was hit is a
// child of the piece. Scenery has neither, and a null object leaves both empty.
WebController::End::End(SceneObject* object, Vec3 position)
    : object(object),
      position(position),
      joint(object ? object->GetInParents<WebJoint>() : nullptr),
      thread(object ? object->GetInParents<WebThread>() : nullptr) {}

void WebController::AttachAnchor() {
  if (!HasTarget()) return;
  webMode_ = WebMode::Building;
  SetAnchorOnTargetPosition();
  webAnchorActive_ = true;
  webAnchorGfx->Owner().SetActive(true);
}

// The anchor takes over the target marker's parent as well as its place, so it rides along if that
// object moves.
void WebController::SetAnchorOnTargetPosition() {
  webAnchorObject_ = webTargetObject_;
  AnchorMarker().SetParent(TargetMarker().Parent());
  AnchorMarker().SetPosition(TargetMarker().Position());
  Sounds().attachAnchorSound->Play();
}

void WebController::ReleaseAnchor() {
  webAnchorActive_ = false;
  webAnchorObject_ = nullptr;
  webAnchorGfx->Owner().SetActive(false);
  AnchorMarker().SetParent(&GetTransform());
  // Comes after webAnchorActive_ is cleared, because the target's material depends on it and must
  // fall back to the default one.
  UpdateMarkerMaterials();
}

void WebController::UpdateMarkerMaterials() {
  const bool fixed = webBuildingMode_ == WebBuildingMode::FixedAnchor;
  const auto& building = fixed ? webTargetFixedAnchorMaterial : webTargetMovingAnchorMaterial;
  Ref(webAnchorGfx->Owner().Get<MeshRenderer>())
      ->SetSharedMaterial(fixed ? webAnchorFixedAnchorMaterial : webAnchorMovingAnchorMaterial);
  Ref(webTargetGfx->Owner().Get<MeshRenderer>())
      ->SetSharedMaterial(webAnchorActive_ ? building : webTargetDefaultMaterial);
}

void WebController::IndicateWeb() {
  webIndicationLineRenderer->SetEnabled(webAnchorActive_ && webAnchorObject_ && HasTarget());
  webIndicationLineRenderer->points = {AnchorMarker().Position(), TargetMarker().Position()};
}

// Builds one strand and gets the anchor ready for the next. A moving anchor hops on to the joint
// at the target, so that strands form a chain; a fixed one stays at its own joint, so that they
// fan out from there.
void WebController::BuildWeb() {
  if (!webAnchorActive_ || !webAnchorObject_ || !webTargetObject_) return;
  End anchor(webAnchorObject_, AnchorMarker().Position());
  // Taken by reference, the anchor has a joint after a successful build even if it had none
  // before, and so has the returned target. Without a result the anchor must stay as BuildToTarget
  // left it, since it may just have been moved.
  const std::optional<End> target = BuildToTarget(anchor);
  if (!target) return;
  Transform& next =
      (webBuildingMode_ == WebBuildingMode::MovingAnchor ? target->joint : anchor.joint)->Node();
  // The joint's body is now the anchor's object, so the next End finds this joint through its
  // parents and reuses it.
  webAnchorObject_ = next.Owner();
  AnchorMarker().SetParent(&next);
  AnchorMarker().SetPosition(next.Position());
}

// Builds from where the spider stands to the target, without placing an anchor first. A joint
// close to the feet is used as the start; otherwise the start is the object that the feet marker
// hangs under.
void WebController::QuickBuild() {
  if (!webTargetObject_) return;
  const Transform& feet = *bodyMovement_->TargetTransform();
  const std::vector<RayHit> joints =
      Physics::OverlapSphere(feet.Position(), raycastMaxRadius, whatIsWebJoint);
  End anchor = joints.empty() ? End(feet.Owner().Parent(), feet.Position())
                              : End(&joints[0].transform->Owner(), joints[0].transform->Position());
  const LayerMask takesWeb = whatCanBeWebbed | whatIsWeb | whatIsWebJoint;
  if (!anchor.object || !Utils::IsLayerInLayerMask(anchor.object->Layer(), takesWeb)) {
    Sounds().cantBuildSound->Play();
  } else if (BuildToTarget(anchor)) {
    // Reached after a finished strand only. A refused one leaves the mode alone, and BuildToTarget
    // has given the sound for it.
    ActivateDefaultMode();
  }
}

std::optional<WebController::End> WebController::BuildToTarget(End& anchor) {
  End target(webTargetObject_, TargetMarker().Position());
  // The length is checked first: a target that is too near is refused with a sound and never moves
  // the anchor.
  const bool longEnough = glm::distance(anchor.position, target.position) >= minBuildDistance;
  if (longEnough && MoveAnchorOnInvalidWebBuild(anchor, target)) return std::nullopt;
  if (!longEnough || !CanBuildWeb(anchor, target)) {
    Sounds().cantBuildSound->Play();
    return std::nullopt;
  }
  // Off the threads that are about to be split.
  TargetMarker().SetParent(&GetTransform());
  AnchorMarker().SetParent(&GetTransform());
  CreateNewWebThread(anchor, target);
  Sounds().buildThreadSound->Play();
  return target;
}

/// Aiming along the web that is there moves a moving anchor, instead of doubling the strand.
bool WebController::MoveAnchorOnInvalidWebBuild(const End& anchor, const End& target) {
  // Aiming at the anchor's own joint is no move. It falls through to CanBuildWeb, which refuses
  // it, and the player hears that.
  const bool sameJoint = anchor.joint && anchor.joint == target.joint;
  if (webBuildingMode_ != WebBuildingMode::MovingAnchor || sameJoint || CanBuildWeb(anchor, target))
    return false;
  SetAnchorOnTargetPosition();
  return true;
}

// Refuses a strand that would lie along an existing one: between the same or linked joints, from a
// joint to a thread it holds, or between two points of one thread.
bool WebController::CanBuildWeb(const End& anchor, const End& target) {
  const auto touches = [](const End& a, const End& b) {
    return a.joint && (a.joint == b.joint || a.joint->IsLinkedTo(b.joint) || a.joint->Holds(b.thread));
  };
  // Asked both ways round, because touches compares the joint of its first end with the thread of
  // its second. A missing joint or thread on the other end counts as not touching.
  return !touches(anchor, target) && !touches(target, anchor) &&
         !(anchor.thread && anchor.thread == target.thread);
}

// Gives both ends a joint, links them, then splits the threads that were hit. If the target lies
// in the middle of thread A-B, its new joint N gets the strand to the anchor, and A-B is replaced
// by N-A and N-B.
void WebController::CreateNewWebThread(End& anchor, End& target) {
  for (End* end : {&anchor, &target}) {
    // A joint on a thread gets no object and hangs free. It is held by the two halves of that
    // thread, not by a fixed joint to it.
    if (!end->joint)
      end->joint = CreateWebJoint(end->thread ? nullptr : end->object.Get(), end->position, false);
  }
  ConnectWebJoints(*anchor.joint, *target.joint, false);
  for (const End* end : {&target, &anchor}) {
    if (end->thread) SplitWebThread(*end->thread, *end->joint);
  }
}

// The joint is colored, placed and tied before its object is switched on.
WebJoint& WebController::CreateWebJoint(SceneObject* object, Vec3 position, bool isWardrobeWeb) {
  SceneObject& copy =
      Instantiate(*webJointPrefab, isWardrobeWeb ? wardrobeJointContainer : webJointContainer);
  WebJoint& joint = *Ref(copy.Get<WebJoint>());
  joint.SetColor(webColorIndex_);
  joint.SetupWebJoint(object, position);
  copy.SetActive(true);
  return joint;
}

// Keeps three things in step: the links in both joints, the thread between them and the spring.
// The links ignore a repeat, but a second call for the same pair still adds a thread and a spring,
// which is what RemoveDuplicateThreads cleans up after.
void WebController::ConnectWebJoints(WebJoint& webJoint1, WebJoint& webJoint2, bool isWardrobeWeb) {
  webJoint1.AddConnectedWebJoint(webJoint2);
  webJoint2.AddConnectedWebJoint(webJoint1);
  const SceneObject& copy =
      Instantiate(webThread->Owner(), isWardrobeWeb ? wardrobeWebContainer : webContainer);
  copy.Get<WebThread>()->SetupWebThread(webJoint1, webJoint2);
  // There is one spring for the pair, on the first joint's body; the second joint's body carries
  // none for this link.
  CreateSpringJoint(*webJoint1.Rb(), *webJoint2.Rb());
}

void WebController::CreateSpringJoint(Rigidbody& originRb, Rigidbody& targetRb) const {
  // The present distance sets the limits. For a strand of length 4 and factors of 0.5 and 0.9,
  // they are 2 and 3.6.
  const float length = glm::distance(originRb.Position(), targetRb.Position());
  originRb.Owner().Add<SpringJoint>([&](SpringJoint& joint) {
    joint.connectedBody = targetRb;
    joint.connectedAnchor = Vec3(0);
    joint.spring = springWeb;
    joint.damper = damperWeb;
    joint.enableCollision = true;
    joint.minDistance = length * minDistancePercentageWeb;
    joint.maxDistance = length * maxDistancePercentageWeb;
  });
}

void WebController::SplitWebThread(WebThread& webThreadToSplit, WebJoint& newWebJoint) {
  // Copied before the thread is deleted, because both ends are needed afterwards.
  const std::array<Ref<WebJoint>, 2> ends = webThreadToSplit.WebJoints();
  webThreadToSplit.DeleteWebThread(true);
  for (const Ref<WebJoint>& end : ends) ConnectWebJoints(newWebJoint, *end, false);
}

}  // namespace Scripts::Singletons
