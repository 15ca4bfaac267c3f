// Films a playtest, for the trailer.
#include <fstream>

#include "engine/animation/theora.h"
#include "engine/base/error.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "tools/playtest/playtest.h"

namespace Engine {
namespace {

/// Takes every second frame.
struct FilmCamera {
  // Empty until the first `film` call, then kept, so that several stretches go into the same film.
  std::optional<VideoEncoder> encoder;
  long framesLeft = 0;
  bool showsCanvases = false;
};

// Hides only canvases that are running and on screen, and enables just these again. One that the
// game itself had switched off therefore stays off.
Bitmap Shoot(World& world, bool showsCanvases) {
  std::vector<Canvas*> hidden = world.FindAll<Canvas>();
  std::erase_if(
      hidden, [&](Canvas* canvas) { return showsCanvases || !canvas->IsRunning() || !canvas->IsOnScreen(); });
  for (Canvas* canvas : hidden) canvas->SetEnabled(false);
  Bitmap picture = world.Get<Renderer>().Capture();
  for (Canvas* canvas : hidden) canvas->SetEnabled(true);
  return picture;
}

}  // namespace

void Playtest::DefineFilmCalls() {
  const auto camera = std::make_shared<FilmCamera>();
  Define("film", 3, [this, camera](Values a) {
    // Size, rate and the second argument count only in the first call. The rate is halved because
    // every second frame is taken.
    if (!camera->encoder) camera->encoder.emplace(options_.size, framesPerSecond_ / 2, FromValue<int>(a[1]));
    camera->framesLeft = std::lround(FromValue<double>(a[0]) * framesPerSecond_);
    camera->showsCanvases = FromValue<std::optional<bool>>(a[2]).value_or(false);
    frameRunner = [camera](World& world, float seconds) {
      world.RunFrame(seconds);
      // Two seconds at 60 frames count down from 120. The first frame leaves 119 and is skipped,
      // the next leaves 118 and is taken, which makes 60 pictures.
      if (camera->framesLeft > 0 && --camera->framesLeft % 2 == 0) {
        camera->encoder->AddFrame(Shoot(world, camera->showsCanvases).pixels);
      }
    };
    return Value();
  });
  Define("save_film", 1, [camera](Values a) {
    if (!camera->encoder) throw Error("nothing was filmed");
    std::ofstream file(FromValue<std::string>(a[0]), std::ios::binary);
    // The flush brings out write errors that buffering would hide until the file closes.
    if (!(file << camera->encoder->Finish()).flush()) throw Error("the film can't be written");
    return Value();
  });
}

}  // namespace Engine
