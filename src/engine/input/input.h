#pragma once

#include <map>

#include "engine/input/input_action_asset.h"
#include "engine/input/rebinding.h"
#include "engine/scene/service.h"

namespace Engine {

class EventPump;

/// Turns what the devices do into actions. Only the bindings of the current scheme count, and the scheme
/// follows the device last used.
class Input : public Service {
 public:
  static void Describe(Type<Input>& type);
  static Input& Get();
  Input();

  /// By "Map/Action"; null when there is none.
  InputAction* FindAction(std::string_view path) const;
  /// Throws when there is none.
  InputActionAsset& GetAsset(std::string_view name) const;
  const std::vector<InputAction*>& Actions() const { return actions_; }
  const std::vector<std::shared_ptr<InputActionAsset>>& Assets() const { return assets_; }
  void SetAssets(std::vector<std::shared_ptr<InputActionAsset>> assets);

  Scheme CurrentScheme() const { return scheme_; }
  /// Pixels from the bottom left; none until the mouse has moved.
  std::optional<Vec2> MousePosition() const;
  bool IsHeld(std::string_view controlPath) const;

  /// Presses and releases an action at the start of the next frame, for a button on the screen.
  void Perform(const std::string& actionPath);
  /// While a text field has the keyboard, keys that write a character work no action.
  void SetTyping(bool typing) { typing_ = typing; }

  /// Cancels one that is under way. Until it ends, new presses reach no action. One that waits for a
  /// gamepad's button is cancelled when the last gamepad goes.
  void StartRebinding(Rebinding rebinding);
  void CancelRebinding();
  bool IsRebinding() const { return rebinding_.has_value(); }

  Event<> schemeChanged;

 private:
  struct Match {
    Control control;
    float strength = 0;
    double time = 0;
  };

  void Update();
  void Take(const Control& control, Vec2 value);
  bool ShowsUse(const Control& control, Vec2 value) const;
  void SwitchScheme(Device device);
  void Release(const std::function<bool(const Control&)>& which);
  void OfferToRebinding(const Control& control, float strength);
  void FinishRebinding();

  Vec2 ValueOf(const Control& control) const;
  Vec2 ValueOf(const InputBinding& binding) const;
  Vec2 ValueOf(const InputAction& action) const;
  /// Without a cause, what is held already makes no new press.
  void UpdateActions(const Control* cause);

  EventPump& pump_;
  std::vector<std::shared_ptr<InputActionAsset>> assets_;
  std::vector<InputAction*> actions_;
  std::map<Control, Vec2> values_;   ///< Of the controls that are not at rest.
  std::map<Control, Vec2> motions_;  ///< Summed up during the frame's events.
  std::vector<InputActionReference> requested_;
  std::optional<Rebinding> rebinding_;
  std::optional<Match> match_;
  Scheme scheme_ = Scheme::KeyboardAndMouse;
  Device device_ = Device::Keyboard;
  bool typing_ = false;
};

}  // namespace Engine
