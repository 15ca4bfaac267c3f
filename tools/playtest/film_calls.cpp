// Films a playtest, for the trailer.
#include <fstream>

#include "engine/animation/theora.h"
#include "engine/base/error.h"
#include "engine/render/renderer.h"
#include "tools/playtest/playtest.h"

namespace Engine {
namespace {

/// Takes every second frame.
struct FilmCamera {
  std::optional<VideoEncoder> encoder;
  long framesLeft = 0;
};

}  // namespace

void Playtest::DefineFilmCalls() {
  const auto camera = std::make_shared<FilmCamera>();
  Define("film", 2, [this, camera](Values a) {
    if (!camera->encoder) camera->encoder.emplace(options_.size, framesPerSecond_ / 2, FromValue<int>(a[1]));
    camera->framesLeft = std::lround(FromValue<double>(a[0]) * framesPerSecond_);
    frameRunner = [camera](World& world, float seconds) {
      world.RunFrame(seconds);
      if (camera->framesLeft > 0 && --camera->framesLeft % 2 == 0) {
        camera->encoder->AddFrame(world.Get<Renderer>().Capture().pixels);
      }
    };
    return Value();
  });
  Define("save_film", 1, [camera](Values a) {
    if (!camera->encoder) throw Error("nothing was filmed");
    std::ofstream file(FromValue<std::string>(a[0]), std::ios::binary);
    if (!(file << camera->encoder->Finish()).flush()) throw Error("the film can't be written");
    return Value();
  });
}

}  // namespace Engine
