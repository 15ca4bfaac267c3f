#pragma once

#include "engine/rig/virtual_camera.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Puts the camera behind what it follows, looking the same way, and keeps it out of walls.
class ThirdPersonFollow : public CameraStage {
 public:
  static void Describe(Type<ThirdPersonFollow>& type);

  void Apply(const VirtualCamera& camera, CameraState& state, float seconds) override;
  /// Where the camera's line starts for a followed point at `anchor`, turned as `followed`, for a camera's
  /// ball of `radius`: out of walls, and above water.
  Vec3 PivotFor(Vec3 anchor, const Transform& followed, float radius) const;

  Vec3 damping{0.1f};  ///< Seconds to catch up, along the followed transform's axes.
  Vec3 shoulderOffset{0};
  float cameraDistance = 10;
  LayerMask obstacles;
  /// Water and the like: the camera stays above their tops, though what it follows may go under them.
  LayerMask surfaces;
  float cameraRadius = 0.4f;  ///< At least; more when the corners of the lens's near plane reach further.
  float recoveryTime = 0.6f;  ///< Seconds to move back out once an obstacle is passed.
  /// A point that is always in the open, such as the character's body. The camera stays on its side of
  /// walls even when the followed point, above the character, is beyond one.
  Ref<Transform> openPoint;
  /// Around that point. Where the camera's line runs through it, the camera goes round it, off its line.
  float bodyRadius = 0;
  /// With less room than this behind the followed point, a camera that looks down as it does at rest rises
  /// and tilts further down, so that the body stays in the picture; 0 for never.
  float closeDistance = 0;
  float riseHeight = 2;  ///< How far it rises with no room behind at all.
  /// What the body is kept in sight past: where it comes between the body and the camera, as a crest of the
  /// ground does, the camera comes nearer along its line, as it does by a wall.
  LayerMask occluders;
  /// Round the open point, across the line of sight: how much of the body is kept in sight.
  float sightRadius = 0;
  float sightTime = 0.25f;  ///< Seconds to come in to where the body is in sight.

 private:
  Vec3 Pivot(const Transform& followed, float radius, float seconds);
  Vec3 AroundBody(Vec3 pivot, Vec3 back, Vec3 eye, float radius, float seconds);
  Vec3 WayOut(Vec3 back, float radius);
  int SightLines(Vec3 eye) const;
  float InSight(Vec3 pivot, Vec3 back, float room) const;
  Vec3 Held(Vec3 eye, float radius, float seconds);
  float RiseOverBody(Vec3& eye, Vec3 back, float radius, const CameraState& state) const;
  Quat KeepInPicture(Quat rotation, Vec3 eye, const CameraState& state, float closeness, bool steered) const;

  Vec3 damped_{0};
  Vec3 followed_{0};  ///< Where the followed transform was at the last update.
  float distance_ = 0;
  Vec3 aside_{0};  ///< Across the camera's line, the way it went round the body.
  int way_ = 0;    ///< The way out from the body that it took last, of eight round the open point's up.
  /// Where no way keeps the camera out of the body and above water, it holds where it last was clear of
  /// both, carried along with the body. 1 while held, easing to 0 after.
  float hold_ = 0;
  Vec3 held_{0};
  Vec3 heldBody_{0};  ///< Where the body was when the camera was at `held_`.
};

/// How far a camera's ball can go from one point toward another.
Vec3 SweepCamera(Vec3 from, Vec3 to, float radius, LayerMask obstacles);
/// The same, sliding along what it meets.
Vec3 SlideCamera(Vec3 from, Vec3 to, float radius, LayerMask obstacles);
/// Moves a point out of what reaches into a ball of this radius around it.
Vec3 ClearOf(Vec3 point, float radius, LayerMask obstacles);
/// How far a point is under the tops of `surfaces`, with `clearance` added; 0 when above them.
float DepthUnder(Vec3 point, float clearance, LayerMask surfaces);
/// Raises a point, as far as `obstacles` let it, until it is `clearance` above the tops of `surfaces`.
Vec3 AboveSurfaces(Vec3 point, float clearance, LayerMask surfaces, LayerMask obstacles);

}  // namespace Engine
