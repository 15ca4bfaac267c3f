/*
 * Drains SDL's queue in the Events phase into a list of InputEvents that lasts until the next
 * drain. Each SDL event is offered to five readers in turn, and a reader passes over types that
 * are not its own. Quitting, suspension, focus and window size go straight to the World or the
 * Window, while input becomes control values or pointer events. Screen positions are turned from
 * SDL's top-left origin to one at the bottom left.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <array>

#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

ENGINE_TYPE(EventPump);

namespace {

using Kind = InputEvent::Kind;

Vec2 ScreenSize() { return World::Current().Get<Window>().Size(); }

/// SDL counts the mouse in points, of which a dense display has fewer than pixels.
Vec2 MousePosition(int x, int y) {
  // With 2 pixels per point and a screen 1080 pixels high, the point (100, 50) becomes (200, 100)
  // and then (200, 980).
  const Vec2 pixels = Vec2(x, y) * World::Current().Get<Window>().PixelsPerPoint();
  return {pixels.x, ScreenSize().y - pixels.y};
}

}  // namespace

EventPump::EventPump() {
  // Fingers and the mouse are told apart, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Leaves SIGINT and SIGTERM their usual effect, where SDL would turn them into SDL_QUIT. It has
  // to come before the events subsystem starts, which is when SDL installs its handlers.
  if (World::Current().Options().offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("No gamepads: {}", SDL_GetError());
  World::Current().At(Phase::Events).Add(this, &EventPump::Pump);
}

EventPump::~EventPump() {
  // Controllers are closed while their subsystem is still up.
  for (const auto& [id, sticks] : gamepads_) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void EventPump::Pump() {
  events_.clear();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    ReadApplication(event);
    ReadKeyboard(event);
    ReadMouse(event);
    ReadFinger(event);
    ReadGamepad(event);
  }
}

void EventPump::ReadApplication(const SDL_Event& event) {
  World& world = World::Current();
  if (event.type == SDL_QUIT) world.Quit();
  if (event.type == SDL_APP_WILLENTERBACKGROUND) world.SetSuspended(true);
  if (event.type == SDL_APP_DIDENTERFOREGROUND) world.SetSuspended(false);
  if (event.type != SDL_WINDOWEVENT) return;
  // SDL sends this for changes made by the program as well as by the player, so the window's
  // stored size follows both.
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) world.Get<Window>().Measure();
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Queued among the inputs, so that readers meet it after the presses that came before it.
    events_.push_back({.kind = Kind::FocusLost});
    world.SetFocus(false);
  }
}

void EventPump::ReadKeyboard(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) events_.push_back({.kind = Kind::Text, .text = event.text.text});
  // Dropping repeats makes a held key one press and one release; repeated text still arrives
  // through SDL_TEXTINPUT above.
  if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat) return;
  // The back key of a phone is reported as Escape, so one binding serves both.
  const bool isPhonesBack = event.key.keysym.scancode == SDL_SCANCODE_AC_BACK;
  const std::string name =
      SDL_GetScancodeName(isPhonesBack ? SDL_SCANCODE_ESCAPE : event.key.keysym.scancode);
  if (const auto key = Control::Parse("<Keyboard>/" + name)) {
    events_.push_back({.control = *key, .value = {event.type == SDL_KEYDOWN, 0}});
  }
}

void EventPump::ReadMouse(const SDL_Event& event) {
  constexpr std::array kButtons = {"left", "middle", "right", "x1", "x2"};
  if (event.type == SDL_MOUSEMOTION) {
    const Vec2 position = MousePosition(event.motion.x, event.motion.y);
    // Negated because SDL's y grows downwards. Unlike the position, the delta stays in SDL's units
    // and isn't scaled to pixels.
    const Vec2 delta(event.motion.xrel, -event.motion.yrel);
    events_.push_back({.control = {Device::Mouse, ControlKind::Motion, "delta"}, .value = delta});
    events_.push_back({.control = {Device::Mouse, ControlKind::Position, "position"}, .value = position});
    AddPointer(Kind::PointerMove, kMousePointer, position);
  } else if (event.type == SDL_MOUSEWHEEL) {
    const Vec2 notches(event.wheel.preciseX, event.wheel.preciseY);
    events_.push_back({.control = {Device::Mouse, ControlKind::Motion, "scroll"}, .value = notches});
    // A control with a single number carries it in x, as buttons do, so the wheel's y moves there.
    events_.push_back({.control = {Device::Mouse, ControlKind::Motion, "scroll/y"}, .value = {notches.y, 0}});
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // SDL numbers the buttons from 1 in the order of kButtons. The index is unsigned, so a number
    // of 0 wraps to a huge value and the one comparison below rejects both ends.
    const size_t index = event.button.button - SDL_BUTTON_LEFT;
    if (index < kButtons.size()) AddButton(Device::Mouse, kButtons[index], down);
    if (index != 0) return;
    AddPointer(down ? Kind::PointerDown : Kind::PointerUp, kMousePointer,
               MousePosition(event.button.x, event.button.y));
  }
}

void EventPump::ReadFinger(const SDL_Event& event) {
  if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
  const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                    : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                 : Kind::PointerMove;
  if (kind != Kind::PointerMove) AddButton(Device::Touchscreen, "press", kind == Kind::PointerDown);
  // SDL's finger ids are 64 bits wide. Keeping the low 31 makes the id never negative, so it can't
  // meet kMousePointer.
  const int id = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
  // Finger places are fractions from the top left: on a screen of 1920 by 1080, (0.25, 0.25)
  // becomes (480, 810).
  AddPointer(kind, id, Vec2(event.tfinger.x, 1 - event.tfinger.y) * ScreenSize());
}

void EventPump::ReadGamepad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index when a pad is added but an instance id when it is removed, hence
      // the conversion. A pad already in the map isn't opened twice, since SDL counts openings and
      // would then need two closes.
      if (const int id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
          !gamepads_.contains(id) && SDL_GameControllerOpen(event.cdevice.which)) {
        gamepads_[id] = {};
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (gamepads_.erase(event.cdevice.which) == 0) break;
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      events_.push_back({.kind = Kind::GamepadLost});
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name =
              SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button))) {
        AddButton(Device::Gamepad, name, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto pad = gamepads_.find(event.caxis.which); pad != gamepads_.end()) {
        // The raw value runs from -32768 to 32767, so the lowest would come out just below -1
        // without the max.
        ReadAxis(pad->second, event.caxis.axis,
                 std::max(static_cast<float>(event.caxis.value) / 32767, -1.0f));
      }
      break;
  }
}

void EventPump::ReadAxis(Sticks& sticks, int axis, float value) {
  // Relies on the order of SDL's axes: left x, left y, right x, right y, then the triggers.
  if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
    AddButton(Device::Gamepad, axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "lefttrigger" : "righttrigger",
              value);
    return;
  }
  const bool isLeft = axis <= SDL_CONTROLLER_AXIS_LEFTY;
  const bool isY = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
  const std::string name = isLeft ? "leftxy" : "rightxy";
  Vec2& stick = isLeft ? sticks.left : sticks.right;
  const float along = isY ? -value : value;
  // SDL reports one axis at a time, so the stick's other half is the one stored earlier. The bool
  // serves as index: 0 is x, 1 is y.
  stick[isY] = along;
  events_.push_back({.control = {Device::Gamepad, ControlKind::Stick, name}, .value = stick});
  // Both directions are sent each time, so the one that the stick has left falls to 0. A raw y of
  // -0.6 gives 0.6 to "up" and 0 to "down".
  AddButton(Device::Gamepad, name + (isY ? "/up" : "/right"), std::max(along, 0.0f));
  AddButton(Device::Gamepad, name + (isY ? "/down" : "/left"), std::max(-along, 0.0f));
}

void EventPump::AddButton(Device device, std::string name, float value) {
  events_.push_back({.control = {device, ControlKind::Button, std::move(name)}, .value = {value, 0}});
}

void EventPump::AddPointer(Kind kind, int id, Vec2 position) {
  events_.push_back({.kind = kind, .value = position, .pointerId = id});
}

}  // namespace Engine
