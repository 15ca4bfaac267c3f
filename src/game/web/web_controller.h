#pragma once

#include "engine/input/input_action.h"
#include "game/core/singleton.h"

namespace Engine {
class LineRenderer;
class Material;
class Rigidbody;
class SpringJoint;
struct RayHit;
}  // namespace Engine

namespace Scripts {
class WebTarget;
}
namespace Scripts::Spider {
class BodyMovement;
}
namespace Scripts::Web {
class WebJoint;
class WebThread;
}  // namespace Scripts::Web

namespace Scripts::Singletons {

/// Everything that the player does with silk. The work is split by subject over the `web_controller_*.cpp`
/// files: input, aim, swing, build and delete.
class WebController : public Singleton<WebController> {
 public:
  enum class WebMode {
    Default,   ///< Shooting swings or pulls.
    Building,  ///< An anchor is placed, and shooting builds from it.
  };
  enum class WebBuildingMode {
    MovingAnchor,  ///< Threads form a chain.
    FixedAnchor,   ///< Threads fan out.
  };
  using WebEvent = Event<>;

  /// One end of a planned thread.
  struct End {
    /// Finds the joint or thread that the object is part of.
    End(SceneObject* object, Vec3 position);

    Ref<SceneObject> object;
    Vec3 position;
    Ref<Web::WebJoint> joint;
    Ref<Web::WebThread> thread;
  };

  static void Describe(Type<WebController>& type);

  bool CanShootWebs() const { return canShootWebs_; }
  /// A swing web is attached.
  bool WebActive() const { return webActive_; }
  bool WebTargetActive() const { return webTargetActive_; }
  Ref<SceneObject> WebTargetObject() const { return webTargetObject_; }
  bool WebAnchorActive() const { return webAnchorActive_; }
  bool MovingAnchorActive() const {
    return webAnchorActive_ && webBuildingMode_ == WebBuildingMode::MovingAnchor;
  }
  bool FixedAnchorActive() const {
    return webAnchorActive_ && webBuildingMode_ == WebBuildingMode::FixedAnchor;
  }

  // Input from the touch controls.
  void MobileShootWeb(bool value);
  void MobileToggleWeb() { MobileShootWeb(!webActive_); }
  void MobileQuickBuild();
  void MobileFixedAnchor() { PlaceAnchor(WebBuildingMode::FixedAnchor); }
  void MobileMovingAnchor() { PlaceAnchor(WebBuildingMode::MovingAnchor); }
  void MobileDeleteWeb();

  void ActivateDefaultMode();
  /// Drops the swing web, the anchor and the target.
  void Respawn();
  void StartDialogue() { Respawn(); }
  void EndDialogue() {}
  void EnableWebShooting(bool value) { canShootWebs_ = value; }
  void EnableWebBuilding(bool value) { canBuildWebs_ = value; }
  void SetWebDistance(float value) { webDistance_ = value; }
  void ToggleWebTargetActive() { disableWebTarget_ = !disableWebTarget_; }
  /// An index outside the palette takes the first colour.
  void SetWebColor(int colorIndex);
  /// Builds the scene's first `InitialWeb`; a later call builds the next.
  void CreateDefaultWebs();
  void SetWardrobeWebActive(bool value);

  void ReleaseWeb();
  void DeactivateSpringJoint();
  /// Chooses anew what the swing web pulls on, after the spider has jumped or changed its surface.
  void RecalculateSpringJoint();

  static bool CanBuildWeb(const End& anchor, const End& target);
  /// Spans a thread, making joints where an end has none and splitting the threads that the ends lie on.
  /// Both ends then have their `joint`.
  void CreateNewWebThread(End& anchor, End& target);
  /// Deletes a joint's threads, or else the thread, and cleans up.
  void DeletePiece(Web::WebJoint* joint, Web::WebThread* thread);
  /// Something that knots were tied to has gone or been switched off: in the next step, every web that then
  /// hangs on nothing goes, as a deletion would take it.
  void CheckForLooseWebs() { looseWebsMayHang_ = true; }

  float defaultWebDistance = 60;
  LayerMask whatCanBeWebbed;
  LayerMask whatIsWeb;
  LayerMask whatIsWebJoint;
  Ref<Transform> webTargetPrefab;
  Ref<Transform> webAnchorPrefab;
  Ref<Transform> webTargetGfx;
  Ref<Transform> webAnchorGfx;
  Ref<LineRenderer> webLineRenderer;
  Ref<LineRenderer> webIndicationLineRenderer;
  std::shared_ptr<Material> webTargetDefaultMaterial;
  std::shared_ptr<Material> webAnchorFixedAnchorMaterial;
  std::shared_ptr<Material> webTargetFixedAnchorMaterial;
  std::shared_ptr<Material> webAnchorMovingAnchorMaterial;
  std::shared_ptr<Material> webTargetMovingAnchorMaterial;
  Ref<Web::WebThread> webThread;  ///< The template of every thread.
  Ref<SceneObject> webJointPrefab;
  Ref<Transform> webContainer;
  Ref<Transform> webJointContainer;
  Ref<Transform> wardrobeWebContainer;
  Ref<Transform> wardrobeJointContainer;
  float raycastMaxRadius = 0;
  float midAirAimingRaycastRadiusFactor = 1;
  float webJointFavorDistance = 0;  ///< How much farther than the nearest hit a joint may lie, and win.
  float minBuildDistance = 0;
  int rayCastStepAmount = 0;
  std::vector<float> webTargetSize;  ///< The markers' scale, evenly from no distance to the full range.
  float springUpwards = 0;
  float damperUpwards = 0;
  float springDownwards = 0;
  float damperDownwards = 0;
  float swingThreshold = 0;  ///< How far up the camera must look, as a sine, for the upwards spring.
  float minDistancePercentage = 0;
  float maxDistancePercentage = 0;
  float springWeb = 0;  ///< Of threads, and of a web that pulls a movable object.
  float damperWeb = 0;
  float minDistancePercentageMovableObject = 0;
  float maxDistancePercentageMovableObject = 0;
  /// Units/s: the fastest that a web reels in a movable object. The stretch, and so the pull, grows with the
  /// distance that it was shot from; this keeps a long pull from flinging the object. 0 is no limit.
  float maxPullSpeed = 0;
  float minDistancePercentageWeb = 0;
  float maxDistancePercentageWeb = 0;
  InputActionReference mobileShootWebInputAction;
  InputActionReference mobileQuickBuildInputAction;
  InputActionReference attachMovingAnchorInputAction;
  InputActionReference attachFixedAnchorInputAction;
  InputActionReference deleteWebInputAction;
  WebEvent OnModeChanged;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnShootWeb(const InputContext& context);
  void OnQuickBuild();
  void OnAttachFixedAnchor();
  void OnAttachMovingAnchor();
  void OnDeleteWeb();
  bool MayShoot() const;
  bool MayQuickBuild() const;
  bool MayPlaceAnchor() const;
  bool MayDelete() const;
  void Shoot();
  void PlaceAnchor(WebBuildingMode kind);

  /// The two markers ride on what they mark, and are made again when they have gone with it.
  Transform& TargetMarker();
  Transform& AnchorMarker();
  const WebTarget& Sounds();
  bool HasTarget() const { return webTargetActive_ && webTargetObject_; }
  void CheckForWebTarget(float raycastRadiusFactor);
  std::optional<RayHit> Probe(const Ray& ray, float raycastRadiusFactor, LayerMask mask) const;
  void SetWebTarget(const RayHit& hit);
  void ReleaseTarget();
  void ShowMarker(Transform& gfx, const Transform& marker) const;

  void AttachWeb();
  void ActivateSpringJoint(bool preferPlayer);
  void UpdateSpringJointAnchor();
  void DrawWebLine();

  void AttachAnchor();
  void SetAnchorOnTargetPosition();
  void ReleaseAnchor();
  void UpdateMarkerMaterials();
  void BuildWeb();
  void QuickBuild();
  /// Builds from here to the target, with its sounds. Empty when it built nothing.
  std::optional<End> BuildToTarget(End& anchor);
  bool MoveAnchorOnInvalidWebBuild(const End& anchor, const End& target);
  Web::WebJoint& CreateWebJoint(SceneObject* object, Vec3 position, bool isWardrobeWeb);
  void ConnectWebJoints(Web::WebJoint& webJoint1, Web::WebJoint& webJoint2, bool isWardrobeWeb);
  void CreateSpringJoint(Rigidbody& originRb, Rigidbody& targetRb) const;
  void SplitWebThread(Web::WebThread& webThreadToSplit, Web::WebJoint& newWebJoint);
  void IndicateWeb();

  void CheckForWebThreadToDestroy();
  void DestroyWebThread();
  void FixWeb();
  /// True when it changed something.
  bool FixJoint(Web::WebJoint& joint);
  void RemoveDuplicateThreads(Web::WebJoint& joint);
  /// Removes each web that no knot anchors, which would fall for ever; `audibly`, with the deletion's sound
  /// where the player sees it go.
  void RemoveLooseWebs(bool audibly);
  void RemoveWeb(const std::vector<Web::WebJoint*>& web, bool audibly);

  float webDistance_ = 0;
  Ref<Spider::BodyMovement> bodyMovement_;
  Ref<Transform> webStartPoint_;
  WebMode webMode_ = WebMode::Default;
  WebBuildingMode webBuildingMode_ = WebBuildingMode::MovingAnchor;
  Ref<SpringJoint> springJoint_;
  int webColorIndex_ = 0;
  Ref<SceneObject> webTargetObject_;
  Ref<SceneObject> webAnchorObject_;
  Ref<Web::WebThread> webThreadToDestroy_;
  Ref<Web::WebJoint> webJointToDestroy_;
  Ref<Transform> webTarget_;
  Ref<Transform> webAnchor_;
  bool webActive_ = false;
  bool webTargetActive_ = false;
  bool webAnchorActive_ = false;
  bool canShootWebs_ = true;
  bool canBuildWebs_ = true;
  bool disableWebTarget_ = false;
  bool shootWebPressed_ = false;
  bool looseWebsMayHang_ = false;
};

}  // namespace Scripts::Singletons
