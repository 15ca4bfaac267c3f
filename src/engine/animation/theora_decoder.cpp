/*
 * Takes a whole Ogg file in memory and decodes its Theora stream one frame at a time. The
 * constructor hands the bytes to libogg, reads the headers and sets up the decoder. After that,
 * NextFrame feeds one packet to the decoder, and Pixels converts the decoder's current picture to
 * RGBA. State owns the library objects and frees them, also when the constructor throws.
 */
#include <theora/theoradec.h>

#include <algorithm>
#include <utility>

#include "engine/animation/theora.h"
#include "engine/base/error.h"

namespace Engine {
namespace {

constexpr uint32_t kLargestSide = 4096;

// Drops the 8 fraction bits and clamps, since the colour sums in Pixels can leave the range of a
// byte: 65390 gives 255, and a negative sum gives 0.
uint8_t Byte(int fixedPoint) { return static_cast<uint8_t>(std::clamp(fixedPoint >> 8, 0, 255)); }

}  // namespace

struct VideoDecoder::State {
  State() {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~State() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }

  /// Of the file's first stream. False at its end or at a gap.
  bool NextPacket() {
    for (;;) {
      // libogg returns 1 for a packet, 0 when it needs another page and a negative number at a
      // gap. Before the first page the stream isn't initialised, so it must not be asked.
      const int result = hasStream ? ogg_stream_packetout(&stream, &packet) : 0;
      if (result != 0) return result > 0;
      ogg_page page;
      if (ogg_sync_pageout(&sync, &page) <= 0) return false;
      // The first page's serial number picks the stream; ogg_stream_pagein then refuses pages that
      // carry another.
      if (!std::exchange(hasStream, true)) ogg_stream_init(&stream, ogg_page_serialno(&page));
      ogg_stream_pagein(&stream, &page);
    }
  }

  ogg_sync_state sync{};
  // Zeroed, so that the destructor can clear it even if no page was found and ogg_stream_init did
  // not run.
  ogg_stream_state stream{};
  ogg_packet packet{};
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  bool hasStream = false;
};

VideoDecoder::VideoDecoder(std::string bytes) : state_(std::make_unique<State>()) {
  State& s = *state_;
  const auto size = static_cast<long>(bytes.size());
  // Empty input skips the copy; then NextPacket finds no page and the header loop throws.
  if (char* buffer = size > 0 ? ogg_sync_buffer(&s.sync, size) : nullptr) {
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&s.sync, size);
  }
  // A Theora stream begins with three header packets. A result of 0 means that video data came too
  // early, so it fails as well.
  for (int header = 0; header < 3; ++header) {
    if (!s.NextPacket() || th_decode_headerin(&s.info, &s.comment, &s.setup, &s.packet) <= 0) {
      throw Error("it is not a Theora video");
    }
  }
  // Checked before the decoder allocates its frames, which bounds their memory. Pixels relies on
  // 4:2:0, where the colour planes have half the width and height.
  const bool sane = std::max(s.info.frame_width, s.info.frame_height) <= kLargestSide &&
                    s.info.pic_width > 0 && s.info.pic_height > 0 && s.info.pixel_fmt == TH_PF_420 && s.setup;
  s.decoder = sane ? th_decode_alloc(&s.info, s.setup) : nullptr;
  if (!s.decoder) throw Error("its size or format can't be played");
}

VideoDecoder::~VideoDecoder() = default;

IVec2 VideoDecoder::Size() const { return {state_->info.pic_width, state_->info.pic_height}; }

double VideoDecoder::FramesPerSecond() const {
  // The rate is a fraction, such as 30000 / 1001 for 29.97, and is held between 1 and 120.
  return std::clamp(static_cast<double>(state_->info.fps_numerator) / state_->info.fps_denominator, 1.0,
                    120.0);
}

bool VideoDecoder::NextFrame() {
  // A positive result marks a repeated frame, which still counts as one; negative results are
  // errors.
  return state_->NextPacket() && th_decode_packetin(state_->decoder, &state_->packet, nullptr) >= 0;
}

std::vector<uint8_t> VideoDecoder::Pixels() const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(state_->decoder, planes);
  // The planes hold the whole coded frame, and the picture may be a smaller part of it that starts
  // at `corner`.
  const IVec2 size = Size(), corner(state_->info.pic_x, state_->info.pic_y);
  // Filled with 255, so the alpha bytes, which the loop skips, are opaque.
  std::vector<uint8_t> pixels(static_cast<size_t>(size.x * size.y) * 4, 255);
  uint8_t* out = pixels.data();
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    const uint8_t* luma = planes[0].data + y * planes[0].stride;
    const uint8_t* blue = planes[1].data + y / 2 * planes[1].stride;
    const uint8_t* red = planes[2].data + y / 2 * planes[2].stride;
    for (int x = corner.x; x < corner.x + size.x; ++x, out += 4) {
      // Luma 16 is black and 235 is white: 298 * 219 + 128 = 65390, which Byte turns into 255. The
      // 128 rounds to the nearest. Two neighbours in x and in y share one colour sample.
      const int light = 298 * (luma[x] - 16) + 128, u = blue[x / 2] - 128, v = red[x / 2] - 128;
      out[0] = Byte(light + 409 * v);
      out[1] = Byte(light - 100 * u - 208 * v);
      out[2] = Byte(light + 516 * u);
    }
  }
  return pixels;
}

}  // namespace Engine
