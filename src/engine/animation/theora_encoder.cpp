/*
 * Encodes RGBA frames as a Theora stream in an Ogg file that grows in memory. The constructor
 * writes the headers, AddFrame converts a frame and queues its packets, and Finish writes out what
 * is still queued. Packets pass from the encoder into the Ogg stream, and WritePages appends the
 * finished pages to `file`.
 */
#include <theora/theoraenc.h>

#include "engine/animation/theora.h"
#include "engine/base/error.h"

namespace Engine {

struct VideoEncoder::State {
  ~State() {
    th_encode_free(encoder);
    ogg_stream_clear(&stream);
  }

  // The caller chooses how pages are cut: ogg_stream_pageout waits until enough data has gathered,
  // while ogg_stream_flush also gives out a page that is partly filled.
  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream, &page);) {
      file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  IVec2 size{0};
  th_enc_ctx* encoder = nullptr;
  ogg_stream_state stream{};
  std::string file;
};

VideoEncoder::VideoEncoder(IVec2 size, int framesPerSecond, int quality) : state_(std::make_unique<State>()) {
  th_info info;
  th_info_init(&info);
  // Frame and picture are the same size, with no padding, so the sides themselves must meet
  // Theora's rule of multiples of 16.
  info.frame_width = info.pic_width = static_cast<uint32_t>(size.x);
  info.frame_height = info.pic_height = static_cast<uint32_t>(size.y);
  info.fps_numerator = static_cast<uint32_t>(framesPerSecond);
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_420;
  info.quality = quality;
  state_->size = size;
  state_->encoder = th_encode_alloc(&info);
  // The encoder is null when libtheora refuses the settings; State's destructor copes with that
  // and with the zeroed stream.
  if (!state_->encoder) throw Error("a video of {} x {} can't be encoded", size.x, size.y);

  ogg_stream_init(&state_->stream, 1);
  th_comment comment;
  th_comment_init(&comment);
  for (ogg_packet packet; th_encode_flushheader(state_->encoder, &comment, &packet) > 0;) {
    ogg_stream_packetin(&state_->stream, &packet);
    // Flushing here puts the headers on pages of their own, so that the first video packet begins
    // a new page, as Ogg Theora requires.
    state_->WritePages(ogg_stream_flush);
  }
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(std::span<const uint8_t> pixels) {
  const IVec2 size = state_->size, half = size / 2;
  // The loops below index by the stored size, so a buffer of another length is turned away first.
  if (pixels.size() != static_cast<size_t>(size.x * size.y) * 4) throw Error("the frame has another size");
  std::vector<uint8_t> luma(pixels.size() / 4), blue(luma.size() / 4), red(blue.size());
  for (size_t i = 0; i < luma.size(); ++i) {
    const int r = pixels[i * 4], g = pixels[i * 4 + 1], b = pixels[i * 4 + 2];
    // Maps 0 to 255 onto 16 to 235: white gives 16 + 56228 / 256 = 235, and black gives 16. The
    // alpha byte is ignored.
    luma[i] = static_cast<uint8_t>(16 + (66 * r + 129 * g + 25 * b + 128) / 256);
    const int x = static_cast<int>(i) % size.x, y = static_cast<int>(i) / size.x;
    // Four pixels share one colour sample, and the last one written, at the bottom right, decides
    // it. In a frame 16 wide, x = 5 and y = 3 give 1 * 8 + 2 = 10.
    const size_t chroma = static_cast<size_t>(y / 2) * half.x + x / 2;
    blue[chroma] = static_cast<uint8_t>(128 + (-38 * r - 74 * g + 112 * b) / 256);
    red[chroma] = static_cast<uint8_t>(128 + (112 * r - 94 * g - 18 * b) / 256);
  }
  th_ycbcr_buffer planes = {{size.x, size.y, size.x, luma.data()},
                            {half.x, half.y, half.x, blue.data()},
                            {half.x, half.y, half.x, red.data()}};
  th_encode_ycbcr_in(state_->encoder, planes);
  // Packets must be drained after each frame, since the encoder may hold more than one or none.
  for (ogg_packet packet; th_encode_packetout(state_->encoder, 0, &packet) > 0;) {
    ogg_stream_packetin(&state_->stream, &packet);
  }
  state_->WritePages(ogg_stream_pageout);
}

std::string VideoEncoder::Finish() {
  // Without this flush the last frames, which did not fill a page, would be missing from the file.
  state_->WritePages(ogg_stream_flush);
  return state_->file;
}

}  // namespace Engine
