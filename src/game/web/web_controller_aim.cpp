// Finds what the crosshair is on, and marks it.
#include "engine/geometry/curve.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/camera/camera_controller.h"
#include "game/web/web_controller.h"
#include "game/web/web_joint.h"
#include "game/web/web_target.h"
#include "game/web/web_thread.h"
#include "game/world/movable_object.h"

namespace Scripts::Singletons {
namespace {

using Hit = std::optional<RayHit>;

/// The hit nearest to the spider. Joints are small, so among three hits one may lie a little farther and win.
const Hit& Choose(const Hit& joint, const Hit& thread, const Hit& surface, Vec3 from, float jointFavor) {
  constexpr float kSameDistance = 0.01f;
  const auto distance = [from](const Hit& hit) {
    // A missing hit counts as the largest possible distance, so a real one beats it.
    return hit ? glm::distance(hit->point, from) : std::numeric_limits<float>::max();
  };
  const float toJoint = distance(joint), toThread = distance(thread), toSurface = distance(surface);
  if (joint && thread && surface) {
    const float nearest = std::min({toJoint, toThread, toSurface});
    const bool threadIsNearest = toThread - nearest < kSameDistance;
    // A joint wins if it lies within 0.01 of the nearest hit, or less than jointFavor behind the
    // thread or surface that would be taken instead. With the surface at 5.0, the thread at 5.005
    // and the joint at 5.3, the thread counts as nearest; a favor of 0.5 then hands the aim to the
    // joint, as 0.295 is below it.
    if (toJoint - nearest < kSameDistance || toJoint - (threadIsNearest ? toThread : toSurface) < jointFavor)
      return joint;
    return threadIsNearest ? thread : surface;
  }
  if (toJoint < std::min(toThread, toSurface)) return joint;
  // A tie goes to the surface. With no hit at all its empty value comes back, which the caller
  // takes as nothing aimed at.
  return toThread < toSurface ? thread : surface;
}

Transform& Renewed(Ref<Transform>& marker, const Transform& prefab, Transform& parent) {
  if (!marker) {
    marker = Instantiate(prefab.Owner(), &parent).GetTransform();
    marker->Owner().SetActive(true);
  }
  return *marker;
}

}  // namespace

Transform& WebController::TargetMarker() { return Renewed(webTarget_, *webTargetPrefab, GetTransform()); }

Transform& WebController::AnchorMarker() { return Renewed(webAnchor_, *webAnchorPrefab, GetTransform()); }

// The sounds sit on the target marker's object, so asking for one creates the marker if there is
// none yet.
const WebTarget& WebController::Sounds() { return *Ref(TargetMarker().Owner().Get<WebTarget>()); }

// While a web is out the target stays as it is, because the spring and the drawn line both end at
// its marker.
void WebController::CheckForWebTarget(float raycastRadiusFactor) {
  if (!canShootWebs_ || webActive_) return;
  // From the look pivot on, so that nothing between the camera and the spider is hit.
  const CameraController& cameras = *CameraController::Instance();
  const Transform& camera = cameras.MainCamera()->GetTransform();
  const Ray ray{camera.Position() + camera.Forward() * cameras.GetCameraDistance(), camera.Forward()};
  const Hit joint = Probe(ray, raycastRadiusFactor, whatIsWebJoint);
  const Hit thread = Probe(ray, raycastRadiusFactor, whatIsWeb);
  const Hit surface = Probe(ray, raycastRadiusFactor, whatCanBeWebbed);

  if (const Hit& chosen = Choose(joint, thread, surface, webStartPoint_->Position(), webJointFavorDistance)) {
    SetWebTarget(*chosen);
  } else {
    ReleaseTarget();
  }
}

// Tries an exact ray first, then spheres of growing radius until something is hit, so that a
// precise aim beats a near miss. With 4 steps the spheres have 0.25, 0.5, 0.75 and 1 times the
// full radius.
Hit WebController::Probe(const Ray& ray, float raycastRadiusFactor, LayerMask mask) const {
  Hit hit = Physics::Raycast(ray, webDistance_, mask);
  for (int step = 1; !hit && step <= rayCastStepAmount; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(rayCastStepAmount);
    hit = Physics::SphereCast(ray, raycastMaxRadius * raycastRadiusFactor * share, webDistance_, mask);
  }
  return hit;
}

void WebController::SetWebTarget(const RayHit& hit) {
  webTargetObject_ = hit.transform->Owner();
  Vec3 position = hit.point;
  if (const SceneObject* piece = webTargetObject_->Parent();
      piece && webTargetObject_->Get<Environment::MovableObject>()) {
    if (piece->Get<Web::WebJoint>()) position = hit.transform->Position();
    // The hit lies on the thread's skin; going back along the normal by the radius puts the marker
    // on its axis. On a thread of radius 0.05, a hit on top at height 1.05 becomes 1.0.
    if (const auto* thread = piece->Get<Web::WebThread>()) position -= hit.normal * thread->Radius();
  }
  Transform& marker = TargetMarker();
  marker.SetParent(hit.transform);
  marker.SetPosition(position);
  // A shot between two steps must not land halfway from the last target to this one.
  marker.SkipSmoothing();
  webTargetActive_ = true;
  webTargetGfx->Owner().SetActive(!disableWebTarget_);
}

void WebController::ReleaseTarget() {
  webTargetActive_ = false;
  webTargetObject_ = nullptr;
  webTargetGfx->Owner().SetActive(false);
  // Back under the controller, so that the marker isn't destroyed together with the object it rode
  // on.
  TargetMarker().SetParent(&GetTransform());
}

void WebController::ShowMarker(Transform& gfx, const Transform& marker) const {
  if (!canShootWebs_) {
    gfx.Owner().SetActive(false);
    return;
  }
  const float distance = glm::distance(marker.Position(), webStartPoint_->Position());
  gfx.SetPosition(marker.Position());
  if (webTargetSize.empty()) return;  // The marker keeps its template's size.
  // The curve is sampled by the share of the web's range: at distance 10 of 40, it is read at
  // 0.25.
  gfx.SetLocalScale(Vec3(SampleLinear(webTargetSize, InverseLerp(0, webDistance_, distance))));
}

}  // namespace Scripts::Singletons
