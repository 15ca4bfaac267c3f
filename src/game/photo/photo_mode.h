#pragma once

#include "engine/base/color.h"
#include "engine/rig/camera_brain.h"
#include "game/core/script.h"

namespace Engine {
class CameraOffset;
class CanvasGroup;
class EventSystem;
class Image;
class Material;
class OrbitFollow;
class Slider;
class Volume;
class VolumeProfile;
struct ColorAdjustments;
struct DepthOfField;
}  // namespace Engine

namespace Scripts::PhotoMode {

class Blit;
class PhotoModeDebugger;
class PhotoModeInputs;
class PhotoModeStickerController;

/// The range that a slider is mapped onto; `min` may be the larger.
struct MinMax {
  static void Describe(Type<MinMax>& type);

  /// Lies between `min` and `max` as the slider's value does between its ends.
  float At(const Slider& slider) const;

  float min = 0;
  float max = 1;
};

using PhotoModeEvent = Event<bool>;

/// Hands the camera and the UI over to the photo mode and back, and applies its sliders.
class PhotoMode : public Component {
 public:
  static void Describe(Type<PhotoMode>& type);
  static void SetPlayerObject(SceneObject* player);

  void Activate(bool active);
  /// Camera, sliders, filter and stickers; nothing while a sticker is being placed.
  void ResetValues();

  void ViewRoll(const Slider& slider);
  void CameraDistance(const Slider& slider);
  void FocusDistance(const Slider& slider);
  void Aperture(const Slider& slider);
  void Exposure(const Slider& slider);
  void Contrast(const Slider& slider);
  void Saturation(const Slider& slider);
  /// White above 0, black below.
  void Vignette(const Slider& slider);

  void ChangeFilter(const std::string& shader);
  void ChangeFrame(SceneObject& frame);
  void ResetFrame();
  void ToggleUI();
  void ToggleGrid();
  /// Raises or lowers the camera for one frame; 1 is full speed.
  void CraneCamera(float value);
  /// Selects it anew, even if it is selected already.
  void SetEventSystemSelectedObj(SceneObject* object);
  void SetPhotoModeActive() { SetBrainTiming(CameraBrain::UpdateMethod::LateFrame); }
  void SetMainCameraActive() { SetBrainTiming(CameraBrain::UpdateMethod::PhysicsStep); }

  static inline Ref<PhotoMode> instance;

  Ref<SceneObject> photoModeCameraOrbit;  ///< What the camera circles; it is put on the player.
  Ref<SceneObject> playerObject;
  Ref<SceneObject> photoModeFrame;
  Ref<SceneObject> photoModeMenus;
  Ref<SceneObject> photoModeGrid;
  Ref<PhotoModeStickerController> stickerController;
  Ref<Image> photoModeVignette;
  MinMax viewRoll{-90, 90};
  MinMax camDist{3, -3};  ///< Along the view.
  MinMax focusDistance{0.1f, 20};
  MinMax aperture{1, 32};
  MinMax exposure{-3, 3};
  MinMax contrast{-50, 50};
  MinMax saturation{-100, 100};
  MinMax vignette{-1, 1};
  MinMax verticalArm{-1, 1};
  float verticalArmSpeed = 2;  ///< Units a second.
  std::shared_ptr<Material> postProcessingMaterial;
  std::shared_ptr<Blit> blit;
  Ref<PhotoModeDebugger> photoModeDebugger;
  PhotoModeEvent OnPhotoModeActivation;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnQuit() override { ResetValues(); }

  void FindParts();
  void ListenToButtons();
  /// Tells the debugger what the set-up lacks.
  void DebugBehavior();
  void CenterOrbit();
  void SwitchEventSystem(bool active);
  void SwitchBrain(bool active);
  void SetBrainTiming(CameraBrain::UpdateMethod timing);
  Sequence CutCoroutine();
  bool IsInMenus() const;
  /// Null when the volume doesn't hold them.
  DepthOfField* Dof() const;
  ColorAdjustments* ColorAdj() const;

  Ref<EventSystem> projectEventSystem_;
  Ref<CameraBrain> projectLensrigBrain_;
  CameraBrain::UpdateMethod project_cm_update_{};
  CameraBrain::BlendStyle project_cm_blend_{};
  float projectBlendTime_ = 0;
  SequenceId cut_{};
  Ref<EventSystem> photoModeEventSystem_;
  Ref<PhotoModeInputs> photoModeInputs_;
  Ref<VirtualCamera> photoModeCamera_;
  Ref<OrbitFollow> photoModeCameraAxes_;
  Ref<CameraOffset> photoModeCameraOffset_;
  Ref<Transform> photoModeUI_;
  Ref<Volume> photoModeVolume_;
  std::shared_ptr<VolumeProfile> photoModeVolumeProfile_;
  Ref<CanvasGroup> photoModeMenusCanvas_;
  float photoModeCameraXAxis_ = 0;  ///< The orbit as it was on entering.
  float photoModeCameraYAxis_ = 0;
  Color vignetteColor_{0, 0, 0, 0};
  bool photoModeOn_ = false;
};

}  // namespace Scripts::PhotoMode
