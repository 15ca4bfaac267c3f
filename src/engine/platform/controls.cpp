/*
 * Translates between binding paths such as "<Mouse>/left" and controls, and finds the label to
 * show for a key. Parsing splits off the device, lowercases the rest and accepts it only if that
 * device knows such a control.
 */
#include "engine/platform/controls.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

// Must stand in the order of `Device`, since positions here are cast to it and back.
constexpr std::array<std::string_view, 4> kDeviceNames = {"<Keyboard>", "<Mouse>", "<Gamepad>",
                                                          "<Touchscreen>"};

std::optional<ControlKind> MouseKind(std::string_view name) {
  if (name == "position") return ControlKind::Position;
  if (name == "delta" || name == "scroll" || name == "scroll/y") return ControlKind::Motion;
  for (std::string_view button : {"left", "middle", "right", "x1", "x2"}) {
    if (name == button) return ControlKind::Button;
  }
  return std::nullopt;
}

std::optional<ControlKind> GamepadKind(const std::string& name) {
  for (const std::string stick : {"leftxy", "rightxy"}) {
    if (name == stick) return ControlKind::Stick;
    for (const char* direction : {"/up", "/down", "/left", "/right"}) {
      if (name == stick + direction) return ControlKind::Button;
    }
  }
  // SDL counts the triggers as axes, so its button lookup doesn't find them and they are named
  // here.
  const bool isButton = SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
  if (isButton || name == "lefttrigger" || name == "righttrigger") return ControlKind::Button;
  return std::nullopt;
}

std::optional<ControlKind> KindOf(Device device, const std::string& name) {
  if (name == "any") return ControlKind::Button;
  if (device == Device::Mouse) return MouseKind(name);
  if (device == Device::Gamepad) return GamepadKind(name);
  const bool known = device == Device::Keyboard
                         ? SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN
                         : name == "press";
  return known ? std::optional(ControlKind::Button) : std::nullopt;
}

}  // namespace

std::optional<Device> DeviceOf(std::string_view path) {
  // Without a slash the whole path is compared, so a bare "<Mouse>" names a device, though `Parse`
  // refuses it.
  const auto found = std::ranges::find(kDeviceNames, path.substr(0, path.find('/')));
  if (found == kDeviceNames.end()) return std::nullopt;
  return static_cast<Device>(found - kDeviceNames.begin());
}

std::optional<Control> Control::Parse(std::string_view path) {
  const std::optional<Device> device = DeviceOf(path);
  const size_t slash = path.find('/');
  if (!device || slash == std::string_view::npos) return std::nullopt;
  // Only the first slash divides, so "<Gamepad>/LeftXY/Up" leaves "leftxy/up".
  std::string name(path.substr(slash + 1));
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const std::optional<ControlKind> kind = KindOf(*device, name);
  if (!kind) return std::nullopt;
  return Control{*device, *kind, std::move(name)};
}

std::string Control::Path() const {
  return std::string(kDeviceNames[static_cast<size_t>(device)]) + "/" + name;
}

// Goes from the key's position to what the current layout prints there: "q" gives "A" on a French
// keyboard. A key without a printed name falls back to the name of its position.
std::string KeyLabel(const Control& key) {
  const SDL_Scancode scancode = SDL_GetScancodeFromName(key.name.c_str());
  const std::string printed = SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
  return printed.empty() ? SDL_GetScancodeName(scancode) : printed;
}

}  // namespace Engine
