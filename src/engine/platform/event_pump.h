#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/controls.h"
#include "engine/scene/service.h"

union SDL_Event;

namespace Engine {

inline constexpr int kMousePointer = -1;  ///< The mouse's pointer id; fingers count from 0.

struct InputEvent {
  enum class Kind {
    Control,      ///< `control` has a new `value`; a button's is in x.
    PointerDown,  ///< A finger or the left mouse button, at `value`: pixels from the bottom left.
    PointerMove,
    PointerUp,
    Text,         ///< Typed, as UTF-8.
    GamepadLost,  ///< What it held is never released.
    FocusLost,    ///< The same for every device.
  };

  Kind kind = Kind::Control;
  Control control{};
  Vec2 value{0};
  int pointerId = kMousePointer;
  std::string text{};
};

/// Reads the system's events at the start of each frame. It passes focus, suspension and quitting on to the
/// world, opens gamepads as they are plugged in, and keeps the rest for the input actions and the UI.
class EventPump : public Service {
 public:
  EventPump();
  ~EventPump() override;

  /// This frame's, in the order they happened.
  const std::vector<InputEvent>& Events() const { return events_; }
  int GamepadCount() const { return static_cast<int>(gamepads_.size()); }

 private:
  struct Sticks {
    Vec2 left{0}, right{0};
  };

  void Pump();
  void ReadApplication(const SDL_Event& event);
  void ReadKeyboard(const SDL_Event& event);
  void ReadMouse(const SDL_Event& event);
  void ReadFinger(const SDL_Event& event);
  void ReadGamepad(const SDL_Event& event);
  void ReadAxis(Sticks& sticks, int axis, float value);
  void AddButton(Device device, std::string name, float value);
  void AddPointer(InputEvent::Kind kind, int id, Vec2 position);

  std::vector<InputEvent> events_;
  std::map<int, Sticks> gamepads_;  ///< By SDL's instance id.
};

}  // namespace Engine
