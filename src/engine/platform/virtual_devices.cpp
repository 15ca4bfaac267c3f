/*
 * Makes input from code and puts it on SDL's queue. Keys, text, mouse, fingers and focus are
 * pushed as finished events, while the gamepad is a virtual joystick whose state is set and from
 * which SDL makes the events itself. The mouse's last place, the fingers that are down and the
 * pad's instance id are kept between calls, because later motion, lifting and unplugging depend on
 * them.
 */
#include "engine/platform/virtual_devices.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/base/error.h"

namespace Engine {
namespace {

void PushFinger(SDL_EventType type, int id, Vec2 place) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = id;
  event.tfinger.x = place.x;
  event.tfinger.y = place.y;
  SDL_PushEvent(&event);
}

// Bytes after the first in a UTF-8 character have the form 10xxxxxx: 0xA9 passes, but 0x61 and the
// lead byte 0xC3 don't.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

VirtualDevices::~VirtualDevices() { UnplugPad(); }

void VirtualDevices::Key(const std::string& name, bool down) {
  const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
  if (scancode == SDL_SCANCODE_UNKNOWN) throw Error("no key is named '{}'", name);
  SDL_Event event{};
  event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
  SDL_PushEvent(&event);
}

void VirtualDevices::Text(const std::string& text) {
  for (size_t begin = 0; begin < text.size();) {
    // One event goes out for each character, so none is split between two events. The limit of 4
    // bytes, the longest UTF-8 character, also keeps a run of stray continuation bytes within
    // SDL's small text buffer.
    size_t end = begin + 1;
    while (end < text.size() && end - begin < 4 && ContinuesCharacter(text[end])) ++end;
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    // `copy` writes no terminator; the zeroed event supplies it.
    text.copy(event.text.text, end - begin, begin);
    SDL_PushEvent(&event);
    begin = end;
  }
}

void VirtualDevices::MoveMouse(Vec2 position) {
  // Rounded before the difference is taken, so that the relative steps add up to the way covered.
  // From 10 to 12.6 sends x 13 and xrel 3.
  position = glm::round(position);
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<int>(position.x);
  event.motion.y = static_cast<int>(position.y);
  event.motion.xrel = static_cast<int>(position.x - mouse_.x);
  event.motion.yrel = static_cast<int>(position.y - mouse_.y);
  mouse_ = position;
  SDL_PushEvent(&event);
}

void VirtualDevices::MouseButton(const std::string& name, bool down) {
  constexpr std::array<std::string_view, 5> kNames = {"left", "middle", "right", "x1", "x2"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw Error("no mouse button is named '{}'", name);
  SDL_Event event{};
  event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  // kNames follows SDL's numbering, so "right" at index 2 becomes 1 + 2 = 3.
  event.button.button = static_cast<Uint8>(SDL_BUTTON_LEFT + (found - kNames.begin()));
  // A click lands where MoveMouse last went, or at the top left before the first move.
  event.button.x = static_cast<int>(mouse_.x);
  event.button.y = static_cast<int>(mouse_.y);
  SDL_PushEvent(&event);
}

void VirtualDevices::Wheel(int notches) {
  SDL_Event event{};
  event.wheel.type = SDL_MOUSEWHEEL;
  event.wheel.y = notches;
  // The event pump reads this field, and SDL doesn't fill it in from `y` for a pushed event.
  event.wheel.preciseY = static_cast<float>(notches);
  SDL_PushEvent(&event);
}

void VirtualDevices::PlugPad() {
  if (pad_ >= 0) return;
  // SDL mutes gamepads while no window has the focus, and an off-screen window never has it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0 || !SDL_GameControllerOpen(index)) throw Error("no virtual gamepad: {}", SDL_GetError());
  // Must be set before the calls to Pad below, because Pad calls PlugPad, which returns early only
  // once pad_ is known. The instance id is kept since device indices shift as pads come and go.
  pad_ = SDL_JoystickGetDeviceInstanceID(index);
  // SDL takes an axis's first report as its resting place.
  Pad("lefttrigger", 0);
  Pad("righttrigger", 0);
}

void VirtualDevices::UnplugPad() {
  if (pad_ < 0) return;
  SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad_);
  // Detaching takes a device index, so the one that now belongs to the instance id is searched
  // for.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == pad_) SDL_JoystickDetachVirtual(index);
  }
  SDL_GameControllerClose(controller);
  pad_ = -1;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualDevices::Pad(const std::string& control, float value) {
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(control.c_str());
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(control.c_str());
  // Checked before PlugPad, so an unknown name doesn't plug in a pad.
  if (button == SDL_CONTROLLER_BUTTON_INVALID && axis == SDL_CONTROLLER_AXIS_INVALID) {
    throw Error("no gamepad control is named '{}'", control);
  }
  PlugPad();
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad_);
  if (button != SDL_CONTROLLER_BUTTON_INVALID) {
    SDL_JoystickSetVirtualButton(joystick, button, value > 0.5f ? SDL_PRESSED : SDL_RELEASED);
  } else {
    const bool isTrigger =
        axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger's 0 to 1 covers the whole raw range: 0 gives -32768 and 1 gives 32767. A stick's 0
    // stays 0. The clamp keeps values out of range from overflowing 16 bits.
    const float raw = isTrigger ? value * 65535 - 32768 : value * 32767;
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(std::clamp(raw, -32768.0f, 32767.0f)));
  }
  SDL_JoystickUpdate();  // Queues the change now, so that a press and its release in one frame both count.
}

void VirtualDevices::Finger(int id, Vec2 place) {
  // `second` is true only for an id that wasn't down, which tells a touch from a drag.
  const bool isNew = fingers_.insert_or_assign(id, place).second;
  PushFinger(isNew ? SDL_FINGERDOWN : SDL_FINGERMOTION, id, place);
}

void VirtualDevices::LiftFinger(int id) {
  // Takes the finger out and lifts it at its last place; an id that isn't down yields an empty
  // node and sends nothing.
  if (const auto finger = fingers_.extract(id)) PushFinger(SDL_FINGERUP, id, finger.mapped());
}

// Queues only the event; the system's real focus stays as it is.
void VirtualDevices::Focus(bool focused) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
}

}  // namespace Engine
