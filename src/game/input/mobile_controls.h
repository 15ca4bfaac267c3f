#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Engine {
class Button;
class Camera;
class Canvas;
class Image;
class RectTransform;
class Text;
class TouchButton;
class TouchJoystick;
}  // namespace Engine

namespace Scripts::Spider {
class BodyMovement;
class SpiderInteraction;
}  // namespace Scripts::Spider

namespace Scripts::Singletons {

class WebController;

/// The on-screen controls, for two thumbs or the mouse. `mobile_controls.cpp` decides what is shown,
/// `mobile_controls_handlers.cpp` passes on what is pressed.
class MobileControls : public Singleton<MobileControls> {
 public:
  static void Describe(Type<MobileControls>& type);

  /// What every handler of a key or a gamepad calls. A scene may have no touch controls.
  static void HideForHardwareInput();
  /// They refuse to hide while the player is using them. A touch or the mouse brings them back.
  void ShowButtons(bool value);
  void ShowInteractButton(bool value) { showInteractButton_ = value; }
  void SetCurrentContinueButton(Button* button);
  /// Keeps the last few lines.
  void Log(const std::string& message);

  void MobileMove(Vec2 value);
  void ResetMobileMove();
  void MobileLook(Vec2 value);
  void MobileShootLook(Vec2 value);
  void ResetMobileLook();
  void Jump(bool value);
  void Sprint(bool value);
  void ShootWeb(bool value);
  void ToggleWeb();
  void QuickBuild();
  void FixedAnchor();
  void MovingAnchor();
  void DeleteWeb();
  void Interact();
  void Emote(bool value);
  void Pause();

  // Without multi-touch, a busy thumb's other buttons ignore stray touches.
  void OnJoystickMoveDown(bool pressed);
  void OnJoystickShootLookDown(bool pressed);
  void OnDragAreaDown(bool pressed);

  // For a tutorial, which hands the controls out one by one and points at them.
  void SetEmoteButtonActive(bool value);
  void SetToggleWebButtonActive(bool value);
  void SetDeleteWebButtonActive(bool value);
  void SetQuickBuildButtonActive(bool value);
  void SetJoystickShootWebActive(bool value) { joystickShootWebActive_ = value; }
  void ShowEmoteButtonAnimation(bool value);
  void ShowToggleWebButtonAnimation(bool value);
  void ShowQuickBuildButtonAnimation(bool value);
  void ShowDeleteWebButtonAnimation(bool value);
  void ShowJoystickShootWebAnimation(bool value);

  Ref<Engine::Camera> cam;
  Ref<Canvas> canvas;
  Ref<RectTransform> uiLeft, uiRight;
  Ref<RectTransform> uiCorner;  ///< A third group, which grows from the top of the screen.
  Ref<Text> debugLog;
  Ref<TouchButton> pauseButton, emoteButton, toggleWebButton, interactButton, jumpButton;
  Ref<TouchButton> topQuickBuildButton, bottomQuickBuildButton, deleteWebButton, sprintButton;
  Ref<TouchButton> movingAnchorButton, fixedAnchorButton;
  Ref<TouchJoystick> joystickMove;
  float joystickMoveDeadZone = 0.2f;
  Ref<TouchJoystick> joystickShootWeb;
  Ref<Image> joystickShootWebIcon;
  float joystickShootWebFactor = 2;
  float joystickShootWebDeadZone = 0.2f;
  Ref<SceneObject> sprintActiveGfx, toggleWebActiveGfx, shootWebActiveGfx;
  Ref<SceneObject> movingAnchorActiveGfx, fixedAnchorActiveGfx;
  Sprite shootWebSprite, buildWebSprite, deleteWebSprite, cancelWebSprite;
  float mouseLingerTime = 3;  ///< Seconds after the mouse was used in which keys don't hide the controls.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void WatchPointers();
  bool IsInUse() const;
  void UpdateScale();
  void UpdateUI();
  void UpdateButtonSprites();
  void Guard(std::initializer_list<Component*> controls, bool pressed) const;
  void ClickContinueButton();

  Ref<Spider::BodyMovement> player_;
  Ref<Spider::SpiderInteraction> spiderInteraction_;
  Ref<WebController> webController_;
  Ref<Button> currentContinueButton_;
  float joystickMoveMaxRange_ = 0;
  float joystickShootWebMaxRange_ = 0;
  float safeAreaFactor_ = 1;
  double mouseLingersUntil_ = 0;
  bool showInteractButton_ = false;
  bool multiTouch_ = false;
  bool showButtons_ = true;
  bool joystickShootWebActive_ = true;
};

}  // namespace Scripts::Singletons
