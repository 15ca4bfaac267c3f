#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/controls.h"
#include "engine/scene/event.h"

namespace Engine {

class InputAction;
class InputActionMap;

/// The devices that are played with together.
enum class Scheme { KeyboardAndMouse, Gamepad, Touch };
Scheme SchemeOf(Device device);
/// "Keyboard And Mouse", "Gamepad" or "Touch".
std::string_view SchemeName(Scheme scheme);

/// The direction that a button stands for in a composite. Forward and Backward count as up and down.
enum class BindingType { None, Up, Down, Left, Right, Forward, Backward };

/// One way to work an action.
struct InputBinding {
  static void Describe(Type<InputBinding>& type);

  /// The player's choice, or else `control`; none when the player's choice is "nothing".
  const Control* Effective() const;
  std::string EffectivePath() const { return Effective() ? Effective()->Path() : ""; }
  Scheme GetScheme() const { return SchemeOf(control.device); }

  Control control;
  std::optional<Control> modifier;  ///< A button that must be held as well.
  BindingType part = BindingType::None;
  float deadZone = 0;  ///< Smaller values read as 0, and the rest is stretched to fill the range.
  Vec2 scale{1};
  std::string id;                   ///< Names it in saved overrides.
  std::optional<Control> override;  ///< One without a name unbinds it.
  bool overrideChanged = false;     ///< By the player, since the overrides were last saved or read.
};

/// What an action tells its listeners.
struct InputContext {
  const InputAction* action = nullptr;
  Device device = Device::Keyboard;
  Vec2 value{0};
  /// Held already when the action came back on: a hold that goes on, not a new press.
  bool resumed = false;

  Vec2 ReadVector() const { return value; }
  float ReadFloat() const { return value.x; }
  bool ReadButton() const { return glm::length(value) >= 0.5f; }
};

/// Something that the player can do, whichever control is bound to it.
class InputAction : public Asset {
 public:
  /// When it is performed.
  enum class Trigger {
    Press,
    PressAndRelease,
    Change,  ///< Whenever its value changes, also to zero.
  };

  static void Describe(Type<InputAction>& type);

  /// "Map/Action".
  std::string Path() const override;
  InputActionMap& Map() const { return *map_; }

  /// A disabled action lets go, and is not performed. A control still held when it comes back on makes no
  /// press: only the next one does.
  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  /// Off as a disabled action is, whatever `Enable` says: for a window that takes play's controls while it
  /// shows, beside whoever switches the action itself.
  void SetBlocked(bool blocked) { blocked_ = blocked; }
  bool IsEnabled() const;

  bool WasPerformedThisFrame() const;
  Vec2 ReadVector() const { return value_; }

  /// An empty path unbinds it. False, and no change, when the path names no control that could take its
  /// place. Even the control that the binding has already counts as the player's change.
  bool ApplyOverride(size_t bindingIndex, std::string_view path);
  void RemoveOverrides();

  Trigger trigger = Trigger::Press;
  std::vector<InputBinding> bindings;
  /// When set, its controls are its own, whatever else is bound: no other action can be rebound to them.
  /// Words for the player on why not, as a field of the text tables.
  std::string keptFor;
  Event<const InputContext&> performed;
  /// While this has listeners, they alone learn that the action was performed: for an open pop-up and "back".
  Event<> intercepted;

 private:
  friend class Input;
  friend class InputActionAsset;

  /// `quietly` takes a new press without performing it; `on` tells whether the action was on when `value`
  /// was read.
  void Update(Vec2 value, bool on, Device device, bool quietly);
  void Perform(Device device, bool resumed = false);

  InputActionMap* map_ = nullptr;
  Vec2 value_{0};
  std::optional<uint64_t> performedInFrame_;
  bool pressed_ = false;
  bool wasOff_ = false;
  bool enabled_ = true;
  bool blocked_ = false;
};

/// A component's field that names an action: `jumpInputAction = "Player/Jump"`. One that names none does
/// nothing.
class InputActionReference {
 public:
  InputActionReference() = default;
  /// Throws for an unknown action.
  explicit InputActionReference(std::string_view path);

  /// `handler` is a method of the owner or a callable, and may take a `const InputContext&`.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) const {
    if (action_) action_->performed.Add(owner, handler);
  }
  void Unsubscribe(const Object* owner) const {
    if (action_) action_->performed.Remove(owner);
  }

  bool WasPerformedThisFrame() const { return action_ && action_->WasPerformedThisFrame(); }
  Vec2 ReadVector() const { return action_ ? action_->ReadVector() : Vec2(0); }
  float ReadFloat() const { return ReadVector().x; }
  bool ReadButton() const { return glm::length(ReadVector()) >= 0.5f; }

  explicit operator bool() const { return action_ != nullptr; }
  InputAction* operator->() const { return action_.operator->(); }
  InputAction& operator*() const { return *action_; }

  void ReadFrom(const Value& value);
  Value ToValue() const;

 private:
  Ref<InputAction> action_;
};

}  // namespace Engine
