#pragma once

#include <map>
#include <string>

#include "engine/base/math.h"

namespace Engine {

/// A keyboard, mouse, touchscreen and gamepad worked from code. What they do enters SDL's queue, so it takes
/// the same road as a player's input. Positions are pixels from the top left; an unknown name raises an
/// error.
class VirtualDevices {
 public:
  VirtualDevices() = default;
  VirtualDevices(const VirtualDevices&) = delete;
  VirtualDevices& operator=(const VirtualDevices&) = delete;
  ~VirtualDevices();

  void Key(const std::string& name, bool down);
  void Text(const std::string& text);

  void MoveMouse(Vec2 position);
  /// "left", "middle", "right", "x1" or "x2".
  void MouseButton(const std::string& name, bool down);
  /// In notches; positive is away from the player.
  void Wheel(int notches);

  /// Sets a button or an axis (-1 to 1, y down as SDL has it; triggers 0 to 1). Plugs the gamepad in if need
  /// be.
  void Pad(const std::string& control, float value);
  void PlugPad();
  void UnplugPad();

  /// Puts a finger down or drags it; `place` is a fraction of the screen.
  void Finger(int id, Vec2 place);
  void LiftFinger(int id);

  void Focus(bool focused);

 private:
  Vec2 mouse_{0};
  std::map<int, Vec2> fingers_;
  int pad_ = -1;  ///< SDL's instance id of the gamepad.
};

}  // namespace Engine
