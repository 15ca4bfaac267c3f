/*
 * Encodes a short film in memory, writes it to a temporary folder and plays it through a
 * VideoPlayer while the test world's clock is run forward. Film makes the bytes and Play turns
 * bytes, whole or damaged, into a playing component, so both tests take the same path from file to
 * texture.
 */
#include <fstream>

#include "engine/animation/theora.h"
#include "engine/animation/video_player.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class Video : public WorldTest {
 protected:
  /// Two seconds of noise below an orange top row of blocks.
  static std::string Film() {
    VideoEncoder encoder({64, 48}, 10, 50);
    Random random;
    for (int frame = 0; frame < 20; ++frame) {
      std::vector<uint8_t> pixels;
      for (int i = 0; i < 64 * 48; ++i) {
        const auto grey = static_cast<uint8_t>(random.Index(256));
        // Rows are written from the top, so i < 1024 covers the upper 16 of the 48 rows.
        for (const uint8_t orange : {240, 140, 30, 255}) pixels.push_back(i < 64 * 16 ? orange : grey);
      }
      encoder.AddFrame(pixels);
    }
    return encoder.Finish();
  }

  VideoPlayer& Play(const std::string& bytes) {
    std::ofstream(folder.Path() / "film.ogv", std::ios::binary) << bytes;
    auto& player = world.Create("Screen").Add<VideoPlayer>();
    player.clip = folder.Path() / "film.ogv";
    player.texture = std::make_shared<Texture>();
    player.Play();
    return player;
  }

  TemporaryFolder folder;
};

TEST_F(Video, PlaysAtItsOwnRateWithItsColoursTheRightWayUp) {
  const VideoPlayer& player = Play(Film());
  RunFor(1);
  EXPECT_EQ(player.Frame(), 10);
  const std::vector<uint8_t>& pixels = player.texture->Pixels();
  // The first pixel must come from the orange rows, which fails if the picture is upside down or
  // red and blue are swapped. The tolerance allows for lossy coding.
  EXPECT_THAT(Vec3(pixels[0], pixels[1], pixels[2]), IsNear(Vec3(240, 140, 30), 8));
  RunFor(1.1f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Frame(), 20);
}

TEST_F(Video, ADamagedOneEndsCleanly) {
  const std::string film = Film();
  std::string garbled = film;
  // Flipping bits in one byte keeps the length, so the damage lies in the content and not in a
  // missing end.
  garbled[film.size() / 2] ^= 0x55;
  const LogCapture log;
  for (const std::string& damaged :
       {std::string(), film.substr(0, 60), film.substr(0, film.size() / 2), garbled}) {
    const VideoPlayer& player = Play(damaged);
    RunFor(2.1f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_LT(player.Frame(), 20);
  }
  EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace
}  // namespace Engine
