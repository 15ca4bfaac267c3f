/*
 * Lets a script act as the player by turning its arguments into events on the playtest's virtual
 * devices. The calls return nothing to the script, except the one that asks for the screen size.
 */
#include "engine/platform/window.h"
#include "tools/playtest/playtest.h"

namespace Engine {
namespace {

/// A button is written as true and false, or as 1 and 0.
float Amount(const Value& value) { return value.If<bool>() ? *value.If<bool>() : FromValue<float>(value); }
bool IsDown(const Value& value) { return Amount(value) > 0; }
Vec2 Point(const Value& x, const Value& y) { return {FromValue<float>(x), FromValue<float>(y)}; }

}  // namespace

void Playtest::DefineInputCalls() {
  // Wraps a function without a result so that the script gets nil, as `Define` needs a Value back.
  const auto define = [this](const char* name, size_t argumentCount, std::function<void(Values)> call) {
    Define(name, argumentCount, [call = std::move(call)](Values a) { return call(a), Value(); });
  };
  // Asks the window at each call, so a resize or a restart is taken into account.
  const auto screenSize = [this] { return Vec2(GetWorld().Get<Window>().Size()); };

  define("key", 2, [this](Values a) { devices_.Key(FromValue<std::string>(a[0]), IsDown(a[1])); });
  define("text", 1, [this](Values a) { devices_.Text(FromValue<std::string>(a[0])); });
  define("mouse", 2, [this](Values a) { devices_.MoveMouse(Point(a[0], a[1])); });
  define("mouse_button", 2,
         [this](Values a) { devices_.MouseButton(FromValue<std::string>(a[0]), IsDown(a[1])); });
  define("wheel", 1, [this](Values a) { devices_.Wheel(FromValue<int>(a[0])); });
  define("pad", 2, [this](Values a) { devices_.Pad(FromValue<std::string>(a[0]), Amount(a[1])); });
  define("plug_pad", 1, [this](Values a) { IsDown(a[0]) ? devices_.PlugPad() : devices_.UnplugPad(); });
  define("finger", 3, [this, screenSize](Values a) {
    const int id = FromValue<int>(a[0]);
    // Without a position the finger is lifted. Otherwise pixels become shares of the screen: 640
    // on a width of 1280 is 0.5. The mouse, in contrast, gets its pixels unchanged.
    a[1].IsNil() ? devices_.LiftFinger(id) : devices_.Finger(id, Point(a[1], a[2]) / screenSize());
  });
  define("focus", 1, [this](Values a) { devices_.Focus(IsDown(a[0])); });
  Define("screen_size", 0, [screenSize](Values) { return Value(screenSize()); });
}

}  // namespace Engine
