#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A control is named by its path: "<Keyboard>/left shift", "<Mouse>/left", "<Gamepad>/righttrigger".
// Keys and gamepad controls bear SDL's names. Besides those there are:
//   <Mouse>/left, middle, right, x1, x2, position, delta, scroll, scroll/y
//   <Gamepad>/leftxy and rightxy (a whole stick), leftxy/up, leftxy/down, ... (one direction of it)
//   <Touchscreen>/press, and on every device "any", which is each of its buttons

enum class Device { Keyboard, Mouse, Gamepad, Touchscreen };

enum class ControlKind {
  Button,    ///< 0 to 1: keys, buttons, triggers and stick directions.
  Stick,     ///< Within the unit square, y up.
  Position,  ///< Pixels from the bottom left of the screen.
  Motion,    ///< What moved in this frame; back to zero in the next.
};

struct Control {
  Device device = Device::Keyboard;
  ControlKind kind = ControlKind::Button;
  std::string name{};  ///< In lower case.

  /// The control at `path`, whatever its letter case; none when no device has it.
  static std::optional<Control> Parse(std::string_view path);
  std::string Path() const;
  bool IsStickDirection() const { return name.find("xy/") != std::string::npos; }
  auto operator<=>(const Control&) const = default;
};

/// The device that a path such as "<Mouse>" or "<Mouse>/left" begins with.
std::optional<Device> DeviceOf(std::string_view path);

/// What is printed on the key on the player's own keyboard layout.
std::string KeyLabel(const Control& key);

}  // namespace Engine
