/*
 * Gives scripts the rendered picture, as a file or as single colours, and lets them change the
 * window's size.
 */
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "tools/playtest/playtest.h"

namespace Engine {

void Playtest::DefinePictureCalls() {
  Define("screenshot", 1, [this](Values arguments) {
    GetWorld().Get<Renderer>().Screenshot(FromValue<std::string>(arguments[0]));
    // Makes the screenshot call itself fail, not a later frame.
    FailOnLoggedErrors();
    return Value();
  });
  Define("resize", 2, [this](Values size) {
    GetWorld().Get<Window>().Resize({FromValue<int>(size[0]), FromValue<int>(size[1])});
    return Value();
  });
  Define("pixels", 1, [this](Values arguments) {
    // One capture serves all places, so the colours belong to the same picture.
    const Bitmap image = GetWorld().Get<Renderer>().Capture();
    std::vector<Vec3> colors;
    for (const IVec2& place : FromValue<std::vector<IVec2>>(arguments[0])) {
      colors.emplace_back(image.At(place.x, place.y).ToVec4());
    }
    return ToValue(colors);
  });
}

}  // namespace Engine
