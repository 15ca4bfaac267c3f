/*
 * Switches the camera and the UI between the game and the photo mode, and applies what the player
 * sets there. OnCreate finds the parts and remembers the game's camera settings, which Activate
 * later swaps out and puts back. The slider handlers map a value through MinMax and write it to
 * the camera, the volume profile or the vignette, while OnFrame feeds the held input axes to the
 * stickers or the crane. ResetValues serves the reset button, both directions of Activate and
 * quitting.
 */
#include "game/photo/photo_mode.h"

#include "engine/input/player_input.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/volume.h"
#include "engine/rig/camera_stages.h"
#include "engine/rig/orbit_follow.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/game_controller.h"
#include "game/photo/blit.h"
#include "game/photo/photo_mode_debugger.h"
#include "game/photo/photo_mode_inputs.h"
#include "game/photo/photo_mode_sticker_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::PhotoMode {
namespace {

constexpr const char* kUnlitShader = "Unlit/Texture";  // No filter.
constexpr int kLeadingPriority = 99, kRestingPriority = 1;

}  // namespace

ENGINE_TYPE(PhotoMode);

void MinMax::Describe(Type<MinMax>& type) { type.Field("min", &MinMax::min).Field("max", &MinMax::max); }

// The slider's place between its ends becomes a fraction, which picks the same place between min
// and max. For camDist {3, -3} and a slider from -1 to 1 standing at 0.5, the fraction is 0.75 and
// the result 3 - 0.75 * 6 = -1.5.
float MinMax::At(const Slider& slider) const {
  return Lerp(min, max, InverseLerp(slider.minValue, slider.maxValue, slider.GetValue()));
}

void PhotoMode::Describe(Type<PhotoMode>& type) {
  using Self = PhotoMode;
  type.Field("photoModeCameraOrbit", &Self::photoModeCameraOrbit)
      .Field("playerObject", &Self::playerObject)
      .Field("photoModeFrame", &Self::photoModeFrame)
      .Field("photoModeMenus", &Self::photoModeMenus)
      .Field("photoModeGrid", &Self::photoModeGrid)
      .Field("stickerController", &Self::stickerController)
      .Field("photoModeVignette", &Self::photoModeVignette)
      .Field("viewRoll", &Self::viewRoll)
      .Field("camDist", &Self::camDist)
      .Field("focusDistance", &Self::focusDistance)
      .Field("aperture", &Self::aperture)
      .Field("exposure", &Self::exposure)
      .Field("contrast", &Self::contrast)
      .Field("saturation", &Self::saturation)
      .Field("vignette", &Self::vignette)
      .Field("verticalArm", &Self::verticalArm)
      .Field("verticalArmSpeed", &Self::verticalArmSpeed)
      .Field("postProcessingMaterial", &Self::postProcessingMaterial)
      .Field("blit", &Self::blit)
      .Field("photoModeDebugger", &Self::photoModeDebugger)
      .Field("OnPhotoModeActivation", &Self::OnPhotoModeActivation)
      .Property("photoModeOn", &Self::photoModeOn_)
      .Operation("Activate", &Self::Activate)
      .Operation("ResetValues", &Self::ResetValues)
      .Operation("ViewRoll", &Self::ViewRoll)
      .Operation("CameraDistance", &Self::CameraDistance)
      .Operation("FocusDistance", &Self::FocusDistance)
      .Operation("Aperture", &Self::Aperture)
      .Operation("Exposure", &Self::Exposure)
      .Operation("Contrast", &Self::Contrast)
      .Operation("Saturation", &Self::Saturation)
      .Operation("Vignette", &Self::Vignette)
      .Operation("ChangeFilter", &Self::ChangeFilter)
      .Operation("ChangeFrame", &Self::ChangeFrame)
      .Operation("ResetFrame", &Self::ResetFrame)
      .Operation("ToggleUI", &Self::ToggleUI)
      .Operation("ToggleGrid", &Self::ToggleGrid)
      .Operation("CraneCamera", &Self::CraneCamera)
      .Operation("SetEventSystemSelectedObj", &Self::SetEventSystemSelectedObj)
      .Operation("SetPhotoModeActive", &Self::SetPhotoModeActive)
      .Operation("SetMainCameraActive", &Self::SetMainCameraActive)
      .Operation("SetPlayerObject", [](Self&, SceneObject* player) { SetPlayerObject(player); });
}

void PhotoMode::OnCreate() {
  instance = this;
  FindParts();
  // The photo mode's own event system rests until Activate, unless it is the one already in use.
  if (projectEventSystem_ != photoModeEventSystem_) photoModeEventSystem_->SetEnabled(false);
  ListenToButtons();
  if (blit) {
    blit->active = false;
    World::Current().Get<Renderer>().AddFeature(blit);
  }
  if (const auto* input = World::Current().FindFirst<PlayerInput>(); input && !playerObject) {
    playerObject = input->Owner();
  }
  // Both calls need the search for the player above: without a player CenterOrbit does nothing and
  // DebugBehavior reports one missing.
  CenterOrbit();
  DebugBehavior();
  photoModeUI_->Owner().SetActive(false);
}

void PhotoMode::FindParts() {
  projectLensrigBrain_ = World::Current().FindFirst<CameraBrain>();
  if (projectLensrigBrain_) {
    // Read once, for SwitchBrain to put back on leaving. If the game changes either setting later,
    // leaving the photo mode still restores these.
    project_cm_update_ = projectLensrigBrain_->updateMethod;
    project_cm_blend_ = projectLensrigBrain_->defaultBlendStyle;
  }
  projectEventSystem_ = EventSystem::Current();
  photoModeEventSystem_ = Owner().GetInChildren<EventSystem>();
  photoModeInputs_ = Owner().Get<PhotoModeInputs>();
  photoModeCamera_ = Owner().GetInChildren<VirtualCamera>();
  photoModeCameraAxes_ = photoModeCamera_->Owner().Get<OrbitFollow>();
  photoModeCameraOffset_ = photoModeCamera_->Owner().Get<CameraOffset>();
  // Looked up by name, so the child object has to keep this one.
  photoModeUI_ = GetTransform().FindChild("PhotoMode_UI");
  photoModeVolume_ = Owner().GetInChildren<Volume>();
  if (photoModeVolume_) photoModeVolumeProfile_ = photoModeVolume_->profile;
  photoModeMenusCanvas_ = photoModeMenus->Get<CanvasGroup>();
}

void PhotoMode::ListenToButtons() {
  PhotoModeInputs& inputs = *photoModeInputs_;
  // Its buttons are the game's too, which has them to itself outside the photo mode.
  inputs.ResetEvent.Add(this, [this] {
    if (photoModeOn_) ResetValues();
  });
  inputs.ToggleGridEvent.Add(this, &PhotoMode::ToggleGrid);
  inputs.ToggleInterfaceEvent.Add(this, &PhotoMode::ToggleUI);
  inputs.SubmitEvent.Add(this, [this] { stickerController->StampSticker(); });
  inputs.SwapStickerEvent.Add(this, [this] { stickerController->ChangeStickerSprite(1); });
  inputs.DeleteStickerEvent.Add(this, [this] { stickerController->DeleteSticker(); });
  inputs.FlipStickerEvent.Add(this, [this] { stickerController->FlipSticker(false); });
}

void PhotoMode::DebugBehavior() {
  if (!playerObject) photoModeDebugger->PlayerAvailability(false);
  if (!blit) photoModeDebugger->BlitAvailability(false);
  if (!photoModeVolume_) photoModeDebugger->VolumeAvailability(false);
  if (!photoModeCameraOffset_) photoModeDebugger->CameraOffsetAvailability(false);
}

// Replaces whatever the scene or OnCreate had set. The orbit isn't moved here, but Activate
// centers it before it is used.
void PhotoMode::OnStart() { playerObject = Singletons::GameController::Instance()->Player()->Owner(); }

void PhotoMode::OnFrame() {
  // The second modifier has two jobs: it scales stickers while one is being placed and otherwise
  // cranes the camera, so the branches must exclude each other.
  if (stickerController->IsActive()) {
    stickerController->MoveStickers(photoModeInputs_->moveAxis);
    stickerController->RotateStickers(photoModeInputs_->modifier1_value);
    stickerController->ScaleStickers(photoModeInputs_->modifier2_value);
  } else if (photoModeOn_) {
    CraneCamera(photoModeInputs_->modifier2_value);
  }
}

void PhotoMode::SetPlayerObject(SceneObject* player) {
  instance->playerObject = player;
  instance->CenterOrbit();
}

// It turns with the player too, so that the point circled lies off whichever surface the spider clings to.
void PhotoMode::CenterOrbit() {
  if (!photoModeCameraOrbit || !playerObject) return;
  const Transform& player = playerObject->GetTransform();
  photoModeCameraOrbit->GetTransform().SetPositionAndRotation(player.Position(), player.Rotation());
}

void PhotoMode::Activate(bool active) {
  // Listeners are told before anything is switched, so photoModeOn still has its old value for
  // them.
  OnPhotoModeActivation.Raise(active);
  CenterOrbit();
  photoModeUI_->Owner().SetActive(active);
  SwitchEventSystem(active);
  SwitchBrain(active);
  // Has to come before ResetValues, which writes these two back to the orbit. The switch itself
  // thus leaves the orbit as it stands, and a later reset returns to this view.
  photoModeCameraXAxis_ = photoModeCameraAxes_->xAxis;
  photoModeCameraYAxis_ = photoModeCameraAxes_->yAxis;
  ResetValues();
  // Set only now because the steps above need the old value. SwitchEventSystem tells a real entry
  // by it, and ResetValues brings back hidden menus through ToggleUI, which does nothing once the
  // flag is false.
  photoModeOn_ = active;
  photoModeCamera_->priority = active ? kLeadingPriority : kRestingPriority;
  if (blit) blit->active = active;
  if (const Slider* first = Owner().GetInChildren<Slider>(); first && active) {
    SetEventSystemSelectedObj(&first->Owner());
  }
}

void PhotoMode::SwitchEventSystem(bool active) {
  // With the photo mode already on, the current system may be its own, and taking that for the
  // game's would lose the one to restore.
  if (active && !photoModeOn_) projectEventSystem_ = EventSystem::Current();
  if (projectEventSystem_ && projectEventSystem_ != photoModeEventSystem_) {
    projectEventSystem_->SetEnabled(!active);
  }
  photoModeEventSystem_->SetEnabled(active);
}

void PhotoMode::SetBrainTiming(CameraBrain::UpdateMethod timing) {
  projectLensrigBrain_->updateMethod = projectLensrigBrain_->blendUpdateMethod = timing;
}

void PhotoMode::SwitchBrain(bool active) {
  // Has to come first: it sets both timings, and the lines below replace updateMethod, so only
  // blendUpdateMethod keeps the value from here.
  active ? SetPhotoModeActive() : SetMainCameraActive();
  CameraBrain& brain = *projectLensrigBrain_;
  brain.ignoreTimeScale = active;
  brain.updateMethod = active ? CameraBrain::UpdateMethod::Smart : project_cm_update_;
  brain.defaultBlendStyle = active ? CameraBrain::BlendStyle::Cut : project_cm_blend_;

  // A second switch during a cut must not take the cut's 0 for the game's blend time.
  if (!IsSequenceRunning(cut_)) projectBlendTime_ = brain.defaultBlendTime;
  // An earlier cut still waiting for its frame would put the blend time back in the middle of the
  // new one.
  StopSequence(cut_);
  cut_ = StartSequence(CutCoroutine());
}

Sequence PhotoMode::CutCoroutine() {
  projectLensrigBrain_->defaultBlendTime = 0;
  co_await NextFrame();
  projectLensrigBrain_->defaultBlendTime = projectBlendTime_;
}

void PhotoMode::ResetValues() {
  if (stickerController->IsActive()) return;
  if (photoModeCameraOffset_) {
    // Clears the sideways shift and the crane height as well. With the default camDist the
    // distance comes to ceil(-3 - 3) * 0.5 = -3.
    photoModeCameraOffset_->offset = {0, 0, std::ceil(camDist.max - std::abs(camDist.min)) * 0.5f};
  }
  photoModeCameraAxes_->xAxis = photoModeCameraXAxis_;
  photoModeCameraAxes_->yAxis = photoModeCameraYAxis_;
  for (Slider* slider : photoModeMenus->GetAllInChildren<Slider>()) slider->SetValue(0);
  if (photoModeMenusCanvas_->alpha == 0) ToggleUI();
  ChangeFilter(kUnlitShader);
  stickerController->ResetStickers();
  stickerController->ToggleStickerMode(false);
  SetEventSystemSelectedObj(EventSystem::CurrentSelection());
}

DepthOfField* PhotoMode::Dof() const {
  VolumeProfile* profile = photoModeVolumeProfile_.get();
  return profile && profile->depthOfField ? &*profile->depthOfField : nullptr;
}

ColorAdjustments* PhotoMode::ColorAdj() const {
  VolumeProfile* profile = photoModeVolumeProfile_.get();
  return profile && profile->colorAdjustments ? &*profile->colorAdjustments : nullptr;
}

void PhotoMode::ViewRoll(const Slider& slider) { photoModeCamera_->roll = viewRoll.At(slider); }

void PhotoMode::CameraDistance(const Slider& slider) {
  // Touches z alone, so the height that CraneCamera keeps in y survives a change of distance.
  if (photoModeCameraOffset_) photoModeCameraOffset_->offset.z = camDist.At(slider);
}

void PhotoMode::FocusDistance(const Slider& slider) {
  if (Dof()) Dof()->focusDistance = focusDistance.At(slider);
}

void PhotoMode::Aperture(const Slider& slider) {
  if (Dof()) Dof()->aperture = aperture.At(slider);
}

void PhotoMode::Exposure(const Slider& slider) {
  if (ColorAdj()) ColorAdj()->postExposure = exposure.At(slider);
}

void PhotoMode::Contrast(const Slider& slider) {
  if (ColorAdj()) ColorAdj()->contrast = contrast.At(slider);
}

void PhotoMode::Saturation(const Slider& slider) {
  if (ColorAdj()) ColorAdj()->saturation = saturation.At(slider);
}

void PhotoMode::Vignette(const Slider& slider) {
  // The slider's own sign picks the color, and the mapped value gives only the opacity. On a
  // slider from -1 to 1 with the default range, -0.5 gives black at 0.5, 0.5 gives white at 0.5,
  // and 0 is fully transparent.
  const float grey = slider.GetValue() > 0 ? 1 : 0;
  vignetteColor_ = {grey, grey, grey, std::abs(vignette.At(slider))};
  photoModeVignette->color = vignetteColor_;
}

void PhotoMode::ChangeFilter(const std::string& shader) {
  if (postProcessingMaterial) postProcessingMaterial->SetShader(shader);
}

void PhotoMode::ChangeFrame(SceneObject& frame) {
  // The old frame has to be hidden before photoModeFrame is overwritten, or it would stay on
  // screen beside the new one. Choosing the same frame again turns it off and on.
  ResetFrame();
  photoModeFrame = frame;
  frame.SetActive(true);
}

void PhotoMode::ResetFrame() {
  if (photoModeFrame) photoModeFrame->SetActive(false);
}

bool PhotoMode::IsInMenus() const { return photoModeOn_ && !stickerController->IsActive(); }

void PhotoMode::ToggleUI() {
  if (IsInMenus()) photoModeMenusCanvas_->alpha = photoModeMenusCanvas_->alpha == 0 ? 1 : 0;
}

void PhotoMode::ToggleGrid() {
  if (IsInMenus()) photoModeGrid->SetActive(!photoModeGrid->ActiveSelf());
}

void PhotoMode::CraneCamera(float value) {
  if (!photoModeCameraOffset_) return;
  float& height = photoModeCameraOffset_->offset.y;
  // The limit is tested before the step, so the height can end up to one step beyond it. From 0.99
  // with value 1, speed 2 and a frame of 0.02 seconds it reaches 1.03, and then only a negative
  // value moves it. Unscaled time keeps the crane working while the game's time stands still.
  if (value < 0 ? height > verticalArm.min : height < verticalArm.max) {
    height += value * verticalArmSpeed * Time::UnscaledDelta();
  }
}

void PhotoMode::SetEventSystemSelectedObj(SceneObject* object) {
  EventSystem* system = EventSystem::Current();
  if (!system) return;
  // Going through null makes the next call a change of selection even for the object that was
  // selected before.
  system->SetSelected(nullptr);
  system->SetSelected(object);
}

}  // namespace Scripts::PhotoMode
