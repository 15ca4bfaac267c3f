// The web that lasts while the button is held: the spider swings on it, or pulls with it.
#include "engine/audio/sound_emitter.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/camera/camera_controller.h"
#include "game/settings/settings_controller.h"
#include "game/spider/body_movement.h"
#include "game/web/web_controller.h"
#include "game/web/web_target.h"
#include "game/world/movable_object.h"

namespace Scripts::Singletons {

// Sets webActive_ before the line is drawn, because DrawWebLine shows or hides the line by it.
void WebController::AttachWeb() {
  if (!HasTarget()) return;
  webActive_ = true;
  webStartPoint_ =
      SettingsController::Instance()->ArachnophobiaMode() ? bodyMovement_->Ball() : bodyMovement_->Root();
  DrawWebLine();
  Sounds().buildThreadSound->Play();
  ActivateSpringJoint(false);
}

// Ties the spider to the target with a spring, in one of two ways: a movable object is pulled,
// anything else is swung on. The object the spider stands on is never pulled, even if it is
// movable.
void WebController::ActivateSpringJoint(bool preferPlayer) {
  if (springJoint_ || !webTargetObject_) return;
  Rigidbody* platform = bodyMovement_->TargetRigidBody();
  const bool ownPlatform = platform && &platform->Owner() == webTargetObject_;
  const bool pulls = !ownPlatform && webTargetObject_->Get<Environment::MovableObject>();
  // Standing on a loose body, the spider ties that body to the target instead of itself.
  const bool tiesPlatform = platform && !platform->IsKinematic() && !preferPlayer && !ownPlatform &&
                            bodyMovement_->State() != Spider::BodyMovement::MovementState::Jumping;
  Transform& marker = TargetMarker();
  const float distance = glm::distance(marker.Position(), bodyMovement_->Rb()->Position());
  // A thread counts as movable but has no body; the marker that rides on it has one.
  SceneObject& holder = pulls && webTargetObject_->Get<Rigidbody>() ? *webTargetObject_ : marker.Owner();
  // Swinging sets time to normal speed; a pull leaves the scale as it is.
  if (!pulls) Time::SetScale(1);

  springJoint_ = holder.Add<SpringJoint>([&](SpringJoint& joint) {
    // The camera's forward height runs from -1, straight down, to 1, straight up, and decides
    // which set of swing values applies.
    const bool upwards =
        CameraController::Instance()->MainCamera()->GetTransform().Forward().y >= swingThreshold;
    joint.spring = pulls ? springWeb : upwards ? springUpwards : springDownwards;
    joint.damper = pulls ? damperWeb : upwards ? damperUpwards : damperDownwards;
    // Both limits are shares of the distance at this moment. At distance 10, shares of 0.2 and 0.8
    // allow 2 to 8, so the spring draws the ends together from the start.
    joint.minDistance = distance * (pulls ? minDistancePercentageMovableObject : minDistancePercentage);
    joint.maxDistance = distance * (pulls ? maxDistancePercentageMovableObject : maxDistancePercentage);
    if (pulls) joint.maxSpeed = maxPullSpeed;
    // In the holder's own space, so that the point stays on the object while it moves or turns.
    joint.anchor = holder.GetTransform().PointToLocal(marker.Position());
    joint.enableCollision = pulls;
    joint.connectedBody = tiesPlatform ? platform : bodyMovement_->Rb().Get();
    joint.connectedAnchor = Vec3(0);
  });
}

/// A tied platform is pulled where the spider stands.
void WebController::UpdateSpringJointAnchor() {
  const Rigidbody* platform = bodyMovement_->TargetRigidBody();
  // Goes on only if the platform under the spider is the body that was tied. With the spider
  // itself tied, the anchor stays at its center.
  if (!springJoint_ || !platform || springJoint_->connectedBody != platform) return;
  springJoint_->connectedAnchor = platform->GetTransform().PointToLocal(bodyMovement_->Rb()->Position());
  springJoint_->Apply();
}

// Destroyed at once, because RecalculateSpringJoint makes a new spring right after, and
// ActivateSpringJoint does nothing while one is there.
void WebController::DeactivateSpringJoint() { DestroyNow(springJoint_); }

void WebController::ReleaseWeb() {
  DeactivateSpringJoint();
  webActive_ = false;
}

// Measures the distance and chooses pull or swing afresh, for the same target, without ending the
// web.
void WebController::RecalculateSpringJoint() {
  if (!webActive_) return;
  DeactivateSpringJoint();
  ActivateSpringJoint(false);
}

void WebController::DrawWebLine() {
  webLineRenderer->SetEnabled(webActive_);
  // Both ends can move, so the points must be set anew whenever the line is to follow them.
  if (webActive_) webLineRenderer->points = {webStartPoint_->Position(), TargetMarker().Position()};
}

}  // namespace Scripts::Singletons
