/*
 * Registers the on-screen controls with the type system: public references and tuning values as
 * fields, the visibility flag as a property and the handlers as operations, each under a string
 * name. No behaviour lives here; the operations lead to the methods in mobile_controls.cpp,
 * mobile_controls_handlers.cpp and the header. Anything that finds a member by name depends on
 * these strings, so renaming a C++ member should leave its string alone unless the users of that
 * name change too. The engine headers supply full definitions of types that mobile_controls.h only
 * forward-declares.
 */
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/input/mobile_controls.h"

namespace Scripts::Singletons {

// The class is registered here beside Describe and not next to its logic, so a new member that
// must be found by name needs an entry in the list below.
ENGINE_TYPE(MobileControls);

// The compiler checks the member pointers but not the strings, so a misspelt name still builds.
// Listed methods must not be overloaded, because a plain member pointer would then be ambiguous.
// The references have to be filled in early: OnCreate already reads both joysticks, and OnStart
// and OnFrame use the canvas, camera and highlight objects without testing them. Numbers such as
// mouseLingerTime keep the default from the header where nothing sets them.
void MobileControls::Describe(Type<MobileControls>& type) {
  // Inside the class, Singleton means Singleton<MobileControls>, so no template argument is
  // needed. showButtons_ is the one private data member in the list, which Describe may name
  // because it belongs to the class. Visibility should be changed through the ShowButtons
  // operation: writing the flag alone would leave the scale as it was, and a later ShowButtons
  // with the same value would return early. HideForHardwareInput and SetCurrentContinueButton are
  // not registered and can be reached from C++ only.
  type.Inherit<Singleton>()
      .Field("cam", &MobileControls::cam)
      .Field("canvas", &MobileControls::canvas)
      .Field("uiLeft", &MobileControls::uiLeft)
      .Field("uiRight", &MobileControls::uiRight)
      .Field("uiCorner", &MobileControls::uiCorner)
      .Field("debugLog", &MobileControls::debugLog)
      .Field("pauseButton", &MobileControls::pauseButton)
      .Field("emoteButton", &MobileControls::emoteButton)
      .Field("toggleWebButton", &MobileControls::toggleWebButton)
      .Field("interactButton", &MobileControls::interactButton)
      .Field("jumpButton", &MobileControls::jumpButton)
      .Field("topQuickBuildButton", &MobileControls::topQuickBuildButton)
      .Field("bottomQuickBuildButton", &MobileControls::bottomQuickBuildButton)
      .Field("deleteWebButton", &MobileControls::deleteWebButton)
      .Field("sprintButton", &MobileControls::sprintButton)
      .Field("movingAnchorButton", &MobileControls::movingAnchorButton)
      .Field("fixedAnchorButton", &MobileControls::fixedAnchorButton)
      .Field("joystickMove", &MobileControls::joystickMove)
      .Field("joystickMoveDeadZone", &MobileControls::joystickMoveDeadZone)
      .Field("joystickShootWeb", &MobileControls::joystickShootWeb)
      .Field("joystickShootWebIcon", &MobileControls::joystickShootWebIcon)
      .Field("joystickShootWebFactor", &MobileControls::joystickShootWebFactor)
      .Field("joystickShootWebDeadZone", &MobileControls::joystickShootWebDeadZone)
      .Field("sprintActiveGfx", &MobileControls::sprintActiveGfx)
      .Field("toggleWebActiveGfx", &MobileControls::toggleWebActiveGfx)
      .Field("shootWebActiveGfx", &MobileControls::shootWebActiveGfx)
      .Field("movingAnchorActiveGfx", &MobileControls::movingAnchorActiveGfx)
      .Field("fixedAnchorActiveGfx", &MobileControls::fixedAnchorActiveGfx)
      .Field("shootWebSprite", &MobileControls::shootWebSprite)
      .Field("buildWebSprite", &MobileControls::buildWebSprite)
      .Field("deleteWebSprite", &MobileControls::deleteWebSprite)
      .Field("cancelWebSprite", &MobileControls::cancelWebSprite)
      .Field("mouseLingerTime", &MobileControls::mouseLingerTime)
      .Property("showButtons", &MobileControls::showButtons_)
      .Operation("ShowButtons", &MobileControls::ShowButtons)
      .Operation("ShowInteractButton", &MobileControls::ShowInteractButton)
      .Operation("Log", &MobileControls::Log)
      .Operation("MobileMove", &MobileControls::MobileMove)
      .Operation("ResetMobileMove", &MobileControls::ResetMobileMove)
      .Operation("MobileLook", &MobileControls::MobileLook)
      .Operation("MobileShootLook", &MobileControls::MobileShootLook)
      .Operation("ResetMobileLook", &MobileControls::ResetMobileLook)
      .Operation("Jump", &MobileControls::Jump)
      .Operation("Sprint", &MobileControls::Sprint)
      .Operation("ShootWeb", &MobileControls::ShootWeb)
      .Operation("ToggleWeb", &MobileControls::ToggleWeb)
      .Operation("QuickBuild", &MobileControls::QuickBuild)
      .Operation("FixedAnchor", &MobileControls::FixedAnchor)
      .Operation("MovingAnchor", &MobileControls::MovingAnchor)
      .Operation("DeleteWeb", &MobileControls::DeleteWeb)
      .Operation("Interact", &MobileControls::Interact)
      .Operation("Emote", &MobileControls::Emote)
      .Operation("Pause", &MobileControls::Pause)
      .Operation("OnJoystickMoveDown", &MobileControls::OnJoystickMoveDown)
      .Operation("OnJoystickShootLookDown", &MobileControls::OnJoystickShootLookDown)
      .Operation("OnDragAreaDown", &MobileControls::OnDragAreaDown)
      .Operation("SetEmoteButtonActive", &MobileControls::SetEmoteButtonActive)
      .Operation("SetToggleWebButtonActive", &MobileControls::SetToggleWebButtonActive)
      .Operation("SetDeleteWebButtonActive", &MobileControls::SetDeleteWebButtonActive)
      .Operation("SetQuickBuildButtonActive", &MobileControls::SetQuickBuildButtonActive)
      .Operation("SetJoystickShootWebActive", &MobileControls::SetJoystickShootWebActive)
      .Operation("ShowEmoteButtonAnimation", &MobileControls::ShowEmoteButtonAnimation)
      .Operation("ShowToggleWebButtonAnimation", &MobileControls::ShowToggleWebButtonAnimation)
      .Operation("ShowQuickBuildButtonAnimation", &MobileControls::ShowQuickBuildButtonAnimation)
      .Operation("ShowDeleteWebButtonAnimation", &MobileControls::ShowDeleteWebButtonAnimation)
      .Operation("ShowJoystickShootWebAnimation", &MobileControls::ShowJoystickShootWebAnimation);
}

}  // namespace Scripts::Singletons
