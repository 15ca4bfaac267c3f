#include "engine/rig/third_person_follow.h"

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

// Of the picture's half height below its middle: where a body is kept, at most.
constexpr float kShown = 0.6f;
// The least cosine between the up of a tilted view and the body's up: less, and the spider's controls would
// take the view for one that faces the surface the spider is on (they do below 0.5).
constexpr float kUpright = 0.55f;
// What is followed moved this far in one update: it was put somewhere else, and nothing eases or holds from
// where it was.
constexpr float kCut = 5;

/// The share of the way that is covered now, when 99% of it takes `time`.
float Damp(float time, float seconds) {
  return time <= 0 || seconds < 0 ? 1 : 1 - std::exp(-4.6f * seconds / time);
}

}  // namespace

ENGINE_TYPE(ThirdPersonFollow);

void ThirdPersonFollow::Describe(Type<ThirdPersonFollow>& type) {
  type.Field("damping", &ThirdPersonFollow::damping)
      .Field("shoulderOffset", &ThirdPersonFollow::shoulderOffset)
      .Field("cameraDistance", &ThirdPersonFollow::cameraDistance)
      .Field("obstacles", &ThirdPersonFollow::obstacles)
      .Field("surfaces", &ThirdPersonFollow::surfaces)
      .Field("cameraRadius", &ThirdPersonFollow::cameraRadius)
      .Field("recoveryTime", &ThirdPersonFollow::recoveryTime)
      .Field("openPoint", &ThirdPersonFollow::openPoint)
      .Field("bodyRadius", &ThirdPersonFollow::bodyRadius)
      .Field("closeDistance", &ThirdPersonFollow::closeDistance)
      .Field("riseHeight", &ThirdPersonFollow::riseHeight)
      .Field("occluders", &ThirdPersonFollow::occluders)
      .Field("sightRadius", &ThirdPersonFollow::sightRadius)
      .Field("sightTime", &ThirdPersonFollow::sightTime);
}

Vec3 SweepCamera(Vec3 from, Vec3 to, float radius, LayerMask obstacles) {
  constexpr float kGap = 0.02f;  // So that the next sweep doesn't start in touch.
  const Ray ray{from, Normalized(to - from)};
  if (obstacles.bits == 0 || IsZero(ray.direction)) return to;
  float reach = glm::distance(from, to);
  if (const auto hit = Physics::SphereCast(ray, radius, reach, obstacles)) reach = hit->distance - kGap;
  // A ball that starts in touch with a wall doesn't see it, but its centre line does.
  if (const auto hit = Physics::Raycast(ray, reach + radius, obstacles))
    reach = std::min(reach, hit->distance - radius);
  return ray.At(std::max(reach, 0.0f));
}

Vec3 SlideCamera(Vec3 from, Vec3 to, float radius, LayerMask obstacles) {
  constexpr float kTouch = 0.05f;  // Beyond the gap that a sweep leaves.
  for (int leg = 0; leg < 3; ++leg) {
    const Vec3 reached = SweepCamera(from, to, radius, obstacles);
    const std::vector<RayHit> touching = Physics::OverlapSphere(reached, radius + kTouch, obstacles);
    if (glm::distance(reached, to) < 1e-3f || touching.empty()) return reached;
    // What is left of the way, less what would go into the surface.
    const Vec3 rest = to - reached;
    const Vec3 normal = touching.front().normal;
    from = reached;
    to = reached + rest - normal * std::min(glm::dot(rest, normal), 0.0f);
  }
  return from;
}

Vec3 ClearOf(Vec3 point, float radius, LayerMask obstacles) {
  constexpr float kGap = 0.02f;
  for (int pass = 0; pass < 2; ++pass) {
    for (const RayHit& hit : Physics::OverlapSphere(point, radius, obstacles)) {
      point += hit.normal * std::max(radius + kGap - glm::distance(point, hit.point), 0.0f);
    }
  }
  return point;
}

float DepthUnder(Vec3 point, float clearance, LayerMask surfaces) {
  constexpr float kDepth = 100;  // Deeper than what the camera follows goes.
  if (surfaces.bits == 0) return 0;
  const auto top = Physics::Raycast({point + kUp * kDepth, -kUp}, kDepth + clearance, surfaces);
  return top ? std::max(top->point.y + clearance - point.y, 0.0f) : 0;
}

Vec3 AboveSurfaces(Vec3 point, float clearance, LayerMask surfaces, LayerMask obstacles) {
  const float depth = DepthUnder(point, clearance, surfaces);
  return depth > 0 ? SweepCamera(point, point + kUp * depth, clearance, obstacles) : point;
}

Vec3 ThirdPersonFollow::Pivot(const Transform& followed, float radius, float seconds) {
  Vec3 lag = followed.DirectionToLocal(followed.Position() - damped_);
  for (int axis = 0; axis < 3; ++axis) lag[axis] *= 1 - Damp(damping[axis], seconds);
  damped_ = followed.Position() - followed.DirectionToWorld(lag);
  return PivotFor(damped_, followed, radius);
}

Vec3 ThirdPersonFollow::PivotFor(Vec3 anchor, const Transform& followed, float radius) const {
  // A body pressed to a stem or a ceiling would leave no room for the camera's ball to start in.
  const Vec3 start = ClearOf(openPoint ? openPoint->Position() : anchor, radius * 1.1f, obstacles);
  // With a larger ball, so that the camera's own starts clear.
  const Vec3 pivot =
      SweepCamera(start, anchor + followed.DirectionToWorld(shoulderOffset), radius * 1.1f, obstacles);
  return AboveSurfaces(pivot, radius * 1.1f, surfaces, obstacles);
}

/// Where the camera's line runs through the body, the camera goes round it, across the line: so it never
/// jumps from one side of the body to the other, and the aim keeps its direction.
Vec3 ThirdPersonFollow::AroundBody(Vec3 pivot, Vec3 back, Vec3 eye, float radius, float seconds) {
  constexpr float kTurnRate = 540;  // Degrees/s, at which the way round follows a line that passes the body.
  if (!openPoint || bodyRadius <= 0) return eye;
  const Vec3 body = openPoint->Position();
  const Vec3 offLine = pivot + back * glm::dot(body - pivot, back) - body;
  const Vec3 away = glm::length(offLine) > 1e-4f ? Normalized(offLine) : Vec3(0);
  const Vec3 last = Normalized(ProjectOnPlane(aside_, back));
  const Vec3 toEye = eye - body;
  const bool inside = glm::dot(toEye, toEye) < bodyRadius * bodyRadius;
  if (!inside || seconds < 0 || IsZero(last)) {
    aside_ = IsZero(away) ? Normalized(ProjectOnPlane(kUp, back)) : away;
  } else if (!IsZero(away)) {
    // Turns toward `away` round the line, so that a line that sweeps over the body takes the camera over it.
    const float angle = Angle(last, away);
    const Vec3 axis = angle > 179 ? back : Normalized(glm::cross(last, away));
    aside_ = AngleAxis(std::min(angle, kTurnRate * std::max(seconds, 0.0f)), axis) * last;
  } else {
    aside_ = last;
  }
  if (!inside) return eye;
  // Out along `aside_` to the body's sphere.
  const float along = glm::dot(toEye, aside_);
  const float lift = -along + std::sqrt(along * along - glm::dot(toEye, toEye) + bodyRadius * bodyRadius);
  return SweepCamera(eye, eye + aside_ * lift, radius, obstacles);
}

/// How many of the lines from `eye` to the body's centre, and to four points round it across the line of
/// sight, no occluder cuts.
int ThirdPersonFollow::SightLines(Vec3 eye) const {
  const Vec3 body = openPoint->Position();
  const Vec3 toward = Normalized(body - eye);
  Vec3 across = Normalized(glm::cross(toward, kUp));
  if (IsZero(across)) across = kRight;
  const Vec3 above = glm::cross(across, toward);
  int clear = 0;
  for (const Vec3& offset : {Vec3(0), across, -across, above, -above}) {
    const Vec3 point = body + offset * sightRadius;
    if (!Physics::Raycast({eye, Normalized(point - eye)}, glm::distance(eye, point), occluders)) ++clear;
  }
  return clear;
}

/// How far back from the pivot, of `room`, the camera sees as much of the body as the pivot does: a crest
/// that the camera's line passes over may still hide the body from its end.
float ThirdPersonFollow::InSight(Vec3 pivot, Vec3 back, float room) const {
  constexpr int kAll = 5;
  constexpr int kHalvings = 6;  // To within 1/64 of the room.
  if (!openPoint || occluders.bits == 0) return room;
  const int there = SightLines(pivot + back * room);
  if (there == kAll) return room;
  const int wanted = SightLines(pivot);
  if (there >= wanted) return room;
  float near = 0, far = room;
  for (int halving = 0; halving < kHalvings; ++halving) {
    const float middle = (near + far) / 2;
    (SightLines(pivot + back * middle) >= wanted ? near : far) = middle;
  }
  return near;
}

/// Out from the body across its own up, behind it where there is room, else to a side or in front: a way
/// out from under a low ceiling or a rock, where neither the line nor the way round leave the camera clear
/// of the body.
Vec3 ThirdPersonFollow::WayOut(Vec3 back, float radius) {
  constexpr float kReach = 1.5f;  // Of the body's radius.
  constexpr int kWays = 8;
  // Under water, a way from which the camera can't rise above it counts for less.
  constexpr float kWet = 0.2f;
  constexpr float kKeep = 1.25f;  // The way taken last counts for more, so that the camera doesn't flit.
  const Vec3 body = openPoint->Position();
  const Vec3 up = openPoint->Up();
  Vec3 level = Normalized(ProjectOnPlane(back, up));
  if (IsZero(level)) level = -openPoint->Forward();
  const Vec3 from = ClearOf(body, radius, obstacles);
  Vec3 best = from;
  float bestScore = -1;
  int bestWay = way_;
  for (int way = 0; way < kWays; ++way) {
    const float angle = 360.0f * static_cast<float>(way) / kWays;
    const Vec3 direction = AngleAxis(angle, up) * level;
    const Vec3 end = SlideCamera(from, body + direction * bodyRadius * kReach, radius, obstacles);
    // Any way that clears the body will do; then straight back is best, and straight ahead worst.
    float score = std::min(glm::distance(end, body), bodyRadius) * (2 + std::cos(glm::radians(angle)));
    if (DepthUnder(AboveSurfaces(end, radius, surfaces, obstacles), radius, surfaces) > 0) score *= kWet;
    if (way == way_) score *= kKeep;
    if (score > bestScore) {
      bestScore = score;
      best = end;
      bestWay = way;
    }
  }
  way_ = bestWay;
  return best;
}

/// Where the line, the way round and the way out all leave the camera in the body or under water, as when the
/// body is wedged under a leaf or a rock, the camera stays where it last was clear of both. It moves on with
/// the body as far as what is around lets it, above water. Returns the held point.
Vec3 ThirdPersonFollow::Held(Vec3 eye, float radius, float seconds) {
  constexpr float kInside = 0.75f;  // Of the body's radius: nearer, the picture would be of the body itself.
  constexpr float kLetGo = 0.01f;
  const Vec3 body = openPoint->Position();
  const bool clear =
      DepthUnder(eye, radius, surfaces) <= 0 && glm::distance(eye, body) >= bodyRadius * kInside;
  const bool cut = seconds < 0 || glm::distance(body, heldBody_) > kCut;
  if (cut) hold_ = 0;
  if (hold_ <= 0 && (clear || cut)) {
    held_ = eye;
    heldBody_ = body;
    return eye;
  }
  hold_ = clear ? hold_ * (1 - Damp(recoveryTime, seconds)) : 1;
  if (hold_ < kLetGo) hold_ = 0;
  Vec3 to = held_ + body - heldBody_;
  // Above water, and rising smoothly to well above it, so that the picture is not of the water's skin alone.
  constexpr float kRiseRate = 4;  // Units/s.
  const float least = DepthUnder(to, radius, surfaces);
  const float most = DepthUnder(to, std::max(radius, bodyRadius), surfaces);
  to.y += std::clamp(held_.y + kRiseRate * std::max(seconds, 0.0f) - to.y, least, most);
  Vec3 at = SlideCamera(held_, to, radius, obstacles);
  if (glm::distance(at, body) < bodyRadius)
    at = SweepCamera(at, body + Normalized(at - body) * bodyRadius, radius, obstacles);
  held_ = at;
  heldBody_ = body;
  return at;
}

/// Tilts the view down about its own right, no more than it takes to bring the body's centre into the lower
/// part of the picture. The more `closeness`, the surer. A view that the spider is `steered` by tilts no
/// further than its controls still read it as one that looks along the spider's surface. It does not turn the
/// view aside: the spider's way is reckoned from the view's heading, which a turn would swing under the
/// stick.
Quat ThirdPersonFollow::KeepInPicture(Quat rotation, Vec3 eye, const CameraState& state, float closeness,
                                      bool steered) const {
  constexpr float kSure = 0.25f;       // Of `closeness`, from which the body is kept in altogether.
  constexpr float kStraightDown = 88;  // Degrees under level: past straight down the picture would turn over.
  if (!openPoint || closeness <= 0) return rotation;
  const Vec3 seen = glm::inverse(rotation) * (openPoint->Position() - eye);
  const float below = glm::degrees(std::atan2(-seen.y, seen.z));
  const float edge = glm::degrees(std::atan(kShown * std::tan(glm::radians(state.fieldOfView / 2))));
  const float allowed = Lerp(edge, 180.0f, 1 - Clamp01(closeness / kSure));
  const Vec3 up = rotation * kUp, forward = rotation * kForward;
  float most = kStraightDown - glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
  if (steered) {
    // Tilted by t, the view's up is up cos t + forward sin t.
    const float along = glm::dot(up, openPoint->Up()), toward = glm::dot(forward, openPoint->Up());
    const float reach = std::sqrt(along * along + toward * toward);
    most = std::min(most, reach > kUpright
                              ? glm::degrees(std::atan2(toward, along) + std::acos(kUpright / reach))
                              : 0.0f);
  }
  const float tilt = std::min(below - allowed, most);
  return tilt > 0 ? rotation * AngleAxis(tilt, kRight) : rotation;
}

/// Pressed close by what is behind, it rises over the body to look down on it: when it looks down at least
/// as far as the follow camera does at rest. A player who looks nearer level, or up, is aiming, and sees
/// where they aim from where they were. Returns how close it is pressed, 0 to 1.
float ThirdPersonFollow::RiseOverBody(Vec3& eye, Vec3 back, float radius, const CameraState& state) const {
  constexpr float kAiming = 0.2f, kAtRest = 0.235f;  // Sines of 11.5 and 13.6 degrees under level.
  constexpr float kSure = 4;                         // Times `closeness`, up to all of the way.
  if (!openPoint || closeDistance <= 0) return 0;
  const float closeness = Clamp01(1 - distance_ / closeDistance) * InverseLerp(kAiming, kAtRest, back.y);
  if (closeness <= 0) return 0;
  // Not ahead of the body, from where it would have to look back at it: it backs up over it.
  const Vec3 body = openPoint->Position();
  const Vec3 ahead = Normalized(ProjectOnPlane(-back, kUp));
  const float past = glm::dot(eye - body, ahead);
  if (past > 0) eye = SweepCamera(eye, eye - ahead * past * Clamp01(closeness * kSure), radius, obstacles);
  // No higher than a view tilted as far as it may still shows the body from.
  const float reach = std::acos(kUpright) + std::atan(kShown * std::tan(glm::radians(state.fieldOfView / 2)));
  const float highest = std::max(glm::dot(body - eye, ahead), 0.0f) * std::tan(std::min(reach, 1.5f));
  const float rise = std::clamp(highest - (eye.y - body.y), 0.0f, riseHeight * closeness);
  eye = SweepCamera(eye, eye + kUp * rise, radius, obstacles);
  return closeness;
}

void ThirdPersonFollow::Apply(const VirtualCamera& camera, CameraState& state, float seconds) {
  if (!camera.follow) return;
  if (glm::distance(std::exchange(followed_, camera.follow->Position()), followed_) > kCut) {
    seconds = -1;
    state.cut = true;
  }
  constexpr float kLensMargin = 0.05f;
  const float radius = std::max(cameraRadius, state.NearReach() + kLensMargin);
  const Vec3 pivot = Pivot(*camera.follow, radius, seconds);
  const Vec3 back = -camera.follow->Forward();
  const Vec3 farthest = SweepCamera(pivot, pivot + back * cameraDistance, radius, obstacles | surfaces);
  const float room = glm::distance(pivot, farthest);
  // A wall stops the camera at once; where something hides the body, it comes in quickly but smoothly.
  const float seen = InSight(pivot, back, room);
  distance_ =
      std::min(room, Lerp(distance_, seen, Damp(distance_ > seen ? sightTime : recoveryTime, seconds)));
  Vec3 eye = AroundBody(pivot, back, pivot + back * distance_, radius, seconds);
  std::optional<Vec3> out;
  const auto wayOut = [&] { return out ? *out : *(out = WayOut(back, radius)); };
  // The deeper in the body the camera would be, the more it goes the way out instead.
  const float depth = openPoint ? bodyRadius - glm::distance(eye, openPoint->Position()) : 0;
  if (depth > 0)
    eye = SweepCamera(eye, Lerp(eye, wayOut(), std::min(2 * depth / bodyRadius, 1.0f)), radius, obstacles);
  const float closeness = RiseOverBody(eye, back, radius, state);
  // A body that has gone deep under water is lost, and is about to be put back ashore: the camera keeps well
  // above the water and looks down at it as it sinks. One that wades through the shallows is not.
  constexpr float kWading = 1, kSunk = 2;  // How far under water the body is.
  const float sunk =
      openPoint ? InverseLerp(kWading, kSunk, DepthUnder(openPoint->Position(), 0, surfaces)) : 0;
  eye = AboveSurfaces(eye, Lerp(radius, std::max(radius, bodyRadius), sunk), surfaces, obstacles);
  // A ceiling over the water, such as a rock that the body is under, may hold the camera down; from the way
  // out it may have room to rise.
  if (openPoint && DepthUnder(eye, radius, surfaces) > 0) {
    const Vec3 risen = AboveSurfaces(wayOut(), radius, surfaces, obstacles);
    if (DepthUnder(risen, radius, surfaces) <= 0) eye = risen;
  }
  if (openPoint) {
    const Vec3 held = Held(eye, radius, seconds);
    if (hold_ > 0) eye = Lerp(eye, held, hold_);
  }
  state.position = eye;
  // A sunk body is past steering, and may be looked straight down on.
  state.rotation = KeepInPicture(camera.follow->Rotation(), eye, state, std::max(closeness, sunk), sunk <= 0);
}

}  // namespace Engine
