// Deleting, and the clean-up that keeps the web tidy.
#include <unordered_set>

#include "engine/audio/sound_emitter.h"
#include "engine/geometry/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/dont_destroy_me.h"
#include "game/web/web_controller.h"
#include "game/web/web_joint.h"
#include "game/web/web_target.h"
#include "game/web/web_thread.h"

namespace Scripts::Singletons {
namespace {

using Web::WebJoint;
using Web::WebThread;

// The component is looked for on the parent of the collider's object. Just the first hit is
// examined, so the result is null if that one has no such parent, even if there are others.
template <class Piece>
Piece* PieceAt(Vec3 position, float radius, LayerMask mask) {
  const std::vector<RayHit> hits = Physics::OverlapSphere(position, radius, mask);
  const SceneObject* parent = hits.empty() ? nullptr : hits.front().collider->Owner().Parent();
  return parent ? parent->Get<Piece>() : nullptr;
}

// The loop ends because a deleted thread leaves this joint's list at once; if it stayed there, the
// same one would come up forever.
void DeleteThreadsOf(const WebJoint& joint) {
  while (!joint.AttachedWebThreads().empty()) joint.AttachedWebThreads().back()->DeleteWebThread(true);
}

void DestroyJoint(const WebJoint& joint) {
  // Has to come first: once the joint is destroyed, there is nothing left to rescue from it.
  General::DontDestroyMe::RescueFrom(joint.Owner());
  DestroyNow(&joint.Owner());
}

/// `start` and every knot linked to it, however far; all of them are `seen` after.
std::vector<WebJoint*> WebOf(WebJoint& start, std::unordered_set<const WebJoint*>& seen) {
  std::vector<WebJoint*> web{&start};
  seen.insert(&start);
  // The list grows while it is walked, so the neighbours of neighbours get their turn too. A joint
  // enters it just the first time it is seen, which ends the walk in a web with loops.
  for (size_t next = 0; next < web.size(); ++next) {
    for (WebJoint* other : web[next]->ConnectedWebJoints()) {
      if (seen.insert(other).second) web.push_back(other);
    }
  }
  return web;
}

/// Whether the piece is a knot or a thread of the web.
bool PartOf(const std::vector<WebJoint*>& web, const SceneObject* piece) {
  const WebJoint* joint = piece ? piece->GetInParents<WebJoint>() : nullptr;
  // One end is enough, as both ends of a thread are linked and so belong to the same web.
  if (const WebThread* thread = piece ? piece->GetInParents<WebThread>() : nullptr)
    joint = thread->WebJoints()[0];
  return joint && std::ranges::count(web, joint) > 0;
}

bool InSight(const std::vector<WebJoint*>& web) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  // Starts at the first joint and not at an empty box, so that the world's origin isn't enclosed
  // by accident. The web must have at least one joint.
  Bounds bounds{web.front()->Node().Position(), web.front()->Node().Position()};
  for (const WebJoint* joint : web) bounds.Enclose(joint->Node().Position());
  return camera->GetView().Sees(bounds);
}

}  // namespace

// Sets at most one of the two: a joint at the marker wins, and a thread is looked for only without
// one.
void WebController::CheckForWebThreadToDestroy() {
  webJointToDestroy_ = nullptr;
  webThreadToDestroy_ = nullptr;
  // With nothing aimed at, the marker still lies where the aim last hit something.
  if (!HasTarget()) return;
  const Vec3 position = TargetMarker().SteppedPose().position;
  const float radius = webThread->Radius() / 2;
  webJointToDestroy_ = PieceAt<WebJoint>(position, radius, whatIsWebJoint);
  if (!webJointToDestroy_) webThreadToDestroy_ = PieceAt<WebThread>(position, radius, whatIsWeb);
}

void WebController::DestroyWebThread() {
  ActivateDefaultMode();
  if (!webJointToDestroy_ && !webThreadToDestroy_) return;
  // Before the deletion, so that the marker no longer hangs on the piece that goes.
  ReleaseTarget();
  Sounds().deleteThreadSound->Play();
  DeletePiece(webJointToDestroy_, webThreadToDestroy_);
}

// Needs a thread if there is no joint. A joint loses its threads here but isn't destroyed itself;
// FixJoint does that once it has no links.
void WebController::DeletePiece(WebJoint* joint, WebThread* thread) {
  joint ? DeleteThreadsOf(*joint) : thread->DeleteWebThread(true);
  FixWeb();
}

void WebController::FixWeb() {
  // One repair can call for another, so passes go on until one changes nothing. Straightening a
  // knot between A and B, for instance, doubles their thread if they were linked already, and a
  // later step must thin that out.
  for (bool changed = true; changed;) {
    changed = false;
    // A copy: a joint's fix destroys at most that joint.
    for (const Transform* child : std::vector(webJointContainer->Children())) {
      // The |= runs FixJoint even when an earlier joint has already set the flag.
      if (auto* joint = child->Owner().Get<WebJoint>()) changed |= FixJoint(*joint);
    }
  }
  RemoveLooseWebs(false);  // The deletion has sounded already.
}

// Makes at most one repair and returns whether it did, which is what keeps FixWeb going.
bool WebController::FixJoint(WebJoint& joint) {
  const std::vector<Ref<WebJoint>>& links = joint.ConnectedWebJoints();
  if (links.empty()) {
    DestroyJoint(joint);
  } else if (links.size() == 2 && !joint.Rb()->IsKinematic() && !joint.HasFixedJoint()) {
    // A free knot in the middle of a strand: one straight thread does the same.
    const Ref<WebJoint> first = links[0], second = links[1];
    // Deleting the threads changes the list that links refers to, which is why both neighbours
    // were copied out first.
    DeleteThreadsOf(joint);
    ConnectWebJoints(*first, *second, false);
    DestroyJoint(joint);
  } else if (joint.AttachedWebThreads().size() > links.size()) {
    // Links hold a neighbour once but threads are counted singly, so 4 threads on 3 links mean
    // that one is double.
    RemoveDuplicateThreads(joint);
  } else {
    return false;
  }
  return true;
}

void WebController::RemoveDuplicateThreads(WebJoint& joint) {
  for (const Ref<WebJoint>& other : joint.ConnectedWebJoints()) {
    // A copy, narrowed to the threads that the other joint holds as well. The joint's own list can
    // then shrink during the deletion.
    std::vector<Ref<WebThread>> between = joint.AttachedWebThreads();
    std::erase_if(between, [&](const WebThread* thread) { return !other->Holds(thread); });
    if (between.size() < 2) continue;
    // One thread is spared: of 3 between the same joints, 2 are deleted.
    between.pop_back();
    for (const Ref<WebThread>& duplicate : between) duplicate->DeleteWebThread(false);
    // They took every spring between the two joints with them.
    CreateSpringJoint(*joint.Rb(), *other->Rb());
  }
}

void WebController::RemoveLooseWebs(bool audibly) {
  // Collected beforehand, because removing a web destroys children of the container that would
  // otherwise still be walked.
  std::vector<Ref<WebJoint>> joints;
  for (const Transform* child : webJointContainer->Children()) {
    if (auto* joint = child->Owner().Get<WebJoint>()) joints.emplace_back(*joint);
  }
  std::unordered_set<const WebJoint*> seen;
  for (const Ref<WebJoint>& joint : joints) {
    // The reference is checked first, as its joint may have gone with a web removed earlier in
    // this loop.
    if (!joint || seen.contains(joint.Get())) continue;
    const std::vector<WebJoint*> web = WebOf(*joint, seen);
    // One anchored knot holds the whole web; without any, all of it goes.
    if (std::ranges::none_of(web, &WebJoint::IsAnchored)) RemoveWeb(web, audibly);
  }
}

void WebController::RemoveWeb(const std::vector<WebJoint*>& web, bool audibly) {
  // The markers ride on what they mark.
  if (PartOf(web, webTargetObject_)) ReleaseTarget();
  if (PartOf(web, webAnchorObject_)) ActivateDefaultMode();
  // Must come before the joints are destroyed, since both the sight check and the sound need their
  // positions.
  if (audibly && InSight(web)) Sounds().deleteThreadSound->PlayFrom(web.front()->Node());
  // All threads go before the first joint does, so that a thread still has both its ends when it
  // is deleted.
  for (const WebJoint* joint : web) DeleteThreadsOf(*joint);
  for (const WebJoint* joint : web) DestroyJoint(*joint);
}

}  // namespace Scripts::Singletons
