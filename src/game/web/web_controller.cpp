/*
 * Starts the silk with nothing attached, then splits the work between two clocks: the physics step
 * finds the aim and drives the swing, while the frame drops what has vanished and draws the rest.
 * An attached web and a placed anchor are each kept as a flag beside a reference to an object; a
 * flag still set next to an empty reference means that the object has gone. `SetWebColor` keeps
 * the template, the line and the existing pieces in one colour, and `CreateDefaultWebs` turns
 * preset lines into joints and threads. `OnStart` must run before the first physics step, since it
 * fetches the player.
 */
#include "game/web/web_controller.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/type.h"
#include "engine/storage/stores.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"
#include "game/wardrobe/color_palette.h"
#include "game/web/initial_web.h"
#include "game/web/web_joint.h"
#include "game/web/web_thread.h"

namespace Scripts::Singletons {

ENGINE_TYPE(WebController);

void WebController::Describe(Type<WebController>& type) {
  type.Inherit<Singleton>()
      .Field("defaultWebDistance", &WebController::defaultWebDistance)
      .Field("whatCanBeWebbed", &WebController::whatCanBeWebbed)
      .Field("whatIsWeb", &WebController::whatIsWeb)
      .Field("whatIsWebJoint", &WebController::whatIsWebJoint)
      .Field("webTargetPrefab", &WebController::webTargetPrefab)
      .Field("webAnchorPrefab", &WebController::webAnchorPrefab)
      .Field("webTargetGfx", &WebController::webTargetGfx)
      .Field("webAnchorGfx", &WebController::webAnchorGfx)
      .Field("webLineRenderer", &WebController::webLineRenderer)
      .Field("webIndicationLineRenderer", &WebController::webIndicationLineRenderer)
      .Field("webTargetDefaultMaterial", &WebController::webTargetDefaultMaterial)
      .Field("webAnchorFixedAnchorMaterial", &WebController::webAnchorFixedAnchorMaterial)
      .Field("webTargetFixedAnchorMaterial", &WebController::webTargetFixedAnchorMaterial)
      .Field("webAnchorMovingAnchorMaterial", &WebController::webAnchorMovingAnchorMaterial)
      .Field("webTargetMovingAnchorMaterial", &WebController::webTargetMovingAnchorMaterial)
      .Field("webThread", &WebController::webThread)
      .Field("webJointPrefab", &WebController::webJointPrefab)
      .Field("webContainer", &WebController::webContainer)
      .Field("webJointContainer", &WebController::webJointContainer)
      .Field("wardrobeWebContainer", &WebController::wardrobeWebContainer)
      .Field("wardrobeJointContainer", &WebController::wardrobeJointContainer)
      .Field("raycastMaxRadius", &WebController::raycastMaxRadius)
      .Field("midAirAimingRaycastRadiusFactor", &WebController::midAirAimingRaycastRadiusFactor)
      .Field("webJointFavorDistance", &WebController::webJointFavorDistance)
      .Field("minBuildDistance", &WebController::minBuildDistance)
      .Field("rayCastStepAmount", &WebController::rayCastStepAmount)
      .Field("webTargetSize", &WebController::webTargetSize)
      .Field("springUpwards", &WebController::springUpwards)
      .Field("damperUpwards", &WebController::damperUpwards)
      .Field("springDownwards", &WebController::springDownwards)
      .Field("damperDownwards", &WebController::damperDownwards)
      .Field("swingThreshold", &WebController::swingThreshold)
      .Field("minDistancePercentage", &WebController::minDistancePercentage)
      .Field("maxDistancePercentage", &WebController::maxDistancePercentage)
      .Field("springWeb", &WebController::springWeb)
      .Field("damperWeb", &WebController::damperWeb)
      .Field("minDistancePercentageMovableObject", &WebController::minDistancePercentageMovableObject)
      .Field("maxDistancePercentageMovableObject", &WebController::maxDistancePercentageMovableObject)
      .Field("maxPullSpeed", &WebController::maxPullSpeed)
      .Field("minDistancePercentageWeb", &WebController::minDistancePercentageWeb)
      .Field("maxDistancePercentageWeb", &WebController::maxDistancePercentageWeb)
      .Field("mobileShootWebInputAction", &WebController::mobileShootWebInputAction)
      .Field("mobileQuickBuildInputAction", &WebController::mobileQuickBuildInputAction)
      .Field("attachMovingAnchorInputAction", &WebController::attachMovingAnchorInputAction)
      .Field("attachFixedAnchorInputAction", &WebController::attachFixedAnchorInputAction)
      .Field("deleteWebInputAction", &WebController::deleteWebInputAction)
      .Property("CanShootWebs", &WebController::CanShootWebs)
      .Property("WebActive", &WebController::WebActive)
      .Property("WebTargetActive", &WebController::WebTargetActive)
      .Property("WebTargetObject", &WebController::WebTargetObject)
      .Property("WebAnchorActive", &WebController::WebAnchorActive)
      .Property("MovingAnchorActive", &WebController::MovingAnchorActive)
      .Property("FixedAnchorActive", &WebController::FixedAnchorActive)
      .Property("webMode", &WebController::webMode_)
      .Property("webDistance", &WebController::webDistance_)
      .Property("webTarget", &WebController::webTarget_)
      .Property("webColorIndex", &WebController::webColorIndex_)
      .Property("disableWebTarget", &WebController::disableWebTarget_)
      .Operation("MobileShootWeb", &WebController::MobileShootWeb)
      .Operation("MobileToggleWeb", &WebController::MobileToggleWeb)
      .Operation("MobileQuickBuild", &WebController::MobileQuickBuild)
      .Operation("MobileFixedAnchor", &WebController::MobileFixedAnchor)
      .Operation("MobileMovingAnchor", &WebController::MobileMovingAnchor)
      .Operation("MobileDeleteWeb", &WebController::MobileDeleteWeb)
      .Operation("ActivateDefaultMode", &WebController::ActivateDefaultMode)
      .Operation("Respawn", &WebController::Respawn)
      .Operation("StartDialogue", &WebController::StartDialogue)
      .Operation("EndDialogue", &WebController::EndDialogue)
      .Operation("EnableWebShooting", &WebController::EnableWebShooting)
      .Operation("EnableWebBuilding", &WebController::EnableWebBuilding)
      .Operation("SetWebDistance", &WebController::SetWebDistance)
      .Operation("ToggleWebTargetActive", &WebController::ToggleWebTargetActive)
      .Operation("SetWebColor", &WebController::SetWebColor)
      .Operation("CreateDefaultWebs", &WebController::CreateDefaultWebs)
      .Operation("SetWardrobeWebActive", &WebController::SetWardrobeWebActive)
      .Operation("ReleaseWeb", &WebController::ReleaseWeb);
}

// The base call comes first, because `IsInstance` is asked right after it. A controller that is
// not the instance leaves the containers alone. The wardrobe's web then stays hidden until
// `WardrobeMenu` switches it on.
void WebController::OnCreate() {
  Singleton::OnCreate();
  if (IsInstance()) SetWardrobeWebActive(false);
}

void WebController::OnStart() {
  bodyMovement_ = GameController::Instance()->Player();
  webStartPoint_ = bodyMovement_->Root();
  webDistance_ = defaultWebDistance;
  // The template is not a web of its own, so its object is off from the start.
  webThread->Owner().SetActive(false);
  webLineRenderer->SetEnabled(false);
  webIndicationLineRenderer->SetEnabled(false);
  ReleaseTarget();
  ReleaseAnchor();
  // Comes before `CreateDefaultWebs`, so that the template already has the saved colour when
  // threads are made from it. Without a stored value the index is 0, and one that the palette does
  // not hold also ends as 0 in `SetWebColor`.
  SetWebColor(World::Current().Get<SaveStore>().Load("WebColor", 0));
  CreateDefaultWebs();
}

// The order matters: the swing's anchor is updated, then the aim is searched, then the planned
// thread is indicated, so `IndicateWeb` works with the target of this step. In a pause, none of
// these run.
void WebController::OnPhysicsStep() {
  using enum Spider::BodyMovement::MovementState;
  // The flag is cleared before the removal starts, so a request raised during it is kept for the
  // next step. This stands ahead of the pause check, so a pause does not hold the removal up.
  if (std::exchange(looseWebsMayHang_, false)) RemoveLooseWebs(true);
  if (GameController::Instance()->State() == GameController::GameState::Paused) return;
  UpdateSpringJointAnchor();
  const bool inAir = bodyMovement_->State() == Jumping;
  // During an emote no new aim is searched, so this step leaves the last target in place.
  if (bodyMovement_->State() != Emote) CheckForWebTarget(inAir ? midAirAimingRaycastRadiusFactor : 1);
  // Runs on every step in the air with a web attached, not just at the jump, so
  // `ActivateSpringJoint` has to cope with a spring that is already there.
  if (inAir && webActive_) ActivateSpringJoint(true);
  if (webMode_ == WebMode::Building) IndicateWeb();
}

void WebController::OnFrame() {
  // What the web hung on, or the anchor lay on, may have been broken or collected.
  if (webActive_ && !webTargetObject_) ReleaseWeb();
  // Releasing the anchor alone would leave the mode at `Building` with nothing to build from, so
  // the whole mode is reset.
  if (webAnchorActive_ && !webAnchorObject_) ActivateDefaultMode();

  // Drawing follows the two checks, so that a web or anchor whose object has gone is let go before
  // anything is drawn for it.
  DrawWebLine();
  ShowMarker(*webTargetGfx, TargetMarker());
  ShowMarker(*webAnchorGfx, AnchorMarker());
}

// `OnPhysicsStep` refreshes the indication line only in building mode, so without hiding it here
// its last position would stay visible. The event comes last, when listeners already find the
// default mode and no anchor; it is raised even if the mode was `Default` before.
void WebController::ActivateDefaultMode() {
  webIndicationLineRenderer->SetEnabled(false);
  webMode_ = WebMode::Default;
  ReleaseAnchor();
  OnModeChanged.Raise();
}

// The mode is reset last, so listeners to `OnModeChanged` run after the web and the target have
// been released.
void WebController::Respawn() {
  ReleaseWeb();
  ReleaseTarget();
  ActivateDefaultMode();
}

// Applies a colour without storing it, which lets the wardrobe try colours on; `WardrobeMenu`
// stores the index itself. Pieces that exist are repainted here, and later threads start from the
// template.
void WebController::SetWebColor(int colorIndex) {
  // Without a palette, or with an empty one, every piece keeps the material it was made with.
  const Wardrobe::ColorPaletteSO* palette = webThread->colorPalette.get();
  // With a palette of 8 colours, index 7 is kept and 12 becomes 0. The corrected index is the one
  // remembered and handed to every piece below.
  webColorIndex_ = Wardrobe::ColorPaletteSO::Find(palette, colorIndex) ? colorIndex : 0;
  webThread->SetColor(webColorIndex_);
  if (auto material = Wardrobe::ColorPaletteSO::Find(palette, webColorIndex_))
    webLineRenderer->material = material;
  // Only the direct children of these four containers are repainted, so a new piece must be put
  // into one of them to follow a change of colour.
  for (const auto& container :
       {webContainer, webJointContainer, wardrobeWebContainer, wardrobeJointContainer}) {
    for (const Transform* piece : container->Children()) {
      // Each piece is asked for both types, so one loop serves threads and joints alike.
      if (auto* thread = piece->Owner().Get<Web::WebThread>()) thread->SetColor(webColorIndex_);
      if (auto* joint = piece->Owner().Get<Web::WebJoint>()) joint->SetColor(webColorIndex_);
    }
  }
}

// Handles one preset per call and does nothing when none is found, so `OnStart` and every opening
// of the wardrobe can call it.
void WebController::CreateDefaultWebs() {
  const auto* preset = World::Current().FindFirst<Web::InitialWeb>();
  if (!preset || preset->WebLineRenderers().empty()) return;
  for (const Ref<LineRenderer>& line : preset->WebLineRenderers()) {
    // Starts empty for each line, so the end of one line is not tied to the beginning of the next.
    Web::WebJoint* last = nullptr;
    // Each point becomes a joint and each neighbouring pair a thread: 4 points make 4 joints and 3
    // threads, and a single point makes a joint with no thread.
    for (size_t i = 0; i < line->points.size(); ++i) {
      Web::WebJoint& joint = CreateWebJoint(&Owner(), line->WorldPoint(i), preset->IsWardrobeWeb());
      if (last) ConnectWebJoints(*last, joint, preset->IsWardrobeWeb());
      last = &joint;
    }
  }
  // Comes last, because the loops above read the lines through the preset. With it gone, the next
  // call finds another preset instead of building this one a second time.
  DestroyNow(&preset->Owner());
}

// Threads and joints lie in separate containers, which must switch together, or one kind would
// show without the other.
void WebController::SetWardrobeWebActive(bool value) {
  wardrobeWebContainer->Owner().SetActive(value);
  wardrobeJointContainer->Owner().SetActive(value);
}

}  // namespace Scripts::Singletons
