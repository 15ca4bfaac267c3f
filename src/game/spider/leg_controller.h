#pragma once

#include <optional>
#include <vector>

#include "game/core/script.h"

namespace Engine {
struct RayHit;
}

namespace Scripts::Spider {

class BodyMovement;
class MasterLegController;

/// Keeps one foot on its foothold, and steps to a new one when the body has left it behind. Footholds are
/// sought along the down of this object. It moves only the tip's target; the bones follow that.
class LegController : public Component {
 public:
  static void Describe(Type<LegController>& type);

  /// In the middle of a step.
  bool IsAnimating() const { return lerp_ < 1; }
  void ResetLeg(bool instant);
  /// Starts a step when the leg stands and one is due.
  void PerformWalking();

  Ref<Transform> target;
  Ref<Transform> targetLocal;  ///< The foothold, a child of the surface that it is on.
  Ref<Transform> targetJump;   ///< Optional: where the tip is held in the air.
  Ref<Transform> center;
  Vec3 startingOffset{0};                        ///< Its z shifts the standing place forward.
  std::vector<Ref<LegController>> opposingLegs;  ///< They must stand while this one steps.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDestroy() override;

  bool IsDue() const;
  bool MustWait() const;
  std::optional<RayHit> FindFoothold(Vec3 origin) const;
  void PlaceFoothold(const RayHit& hit);
  void AnimateStep();
  void HoldAirPose();

  Ref<MasterLegController> masterLegController_;
  Ref<BodyMovement> bodyMovement_;
  Vec3 oldTarget_{0};
  float lerp_ = 1;  ///< Progress of the step; from 1 on the leg stands.
  float scale_ = 1;
  std::optional<uint64_t> dueSince_;  ///< The physics step since which it has waited for its turn.
  uint64_t stepStartedAt_ = 0;        ///< The physics step in which its last step began.
  bool resetLeg_ = false;
  bool instantReset_ = false;
};

}  // namespace Scripts::Spider
