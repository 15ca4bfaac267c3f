/*
 * Turns glyph coverage into a signed distance field of half the resolution. LineTransform runs
 * over every column and then over every row of the result, which is enough because squared
 * distances add up per axis. This is done once towards the ink and once towards the paper, and the
 * difference of the roots gives the sign.
 */
#include "engine/ui/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Stands for "no edge here". It is finite so that the difference of two such heights is 0 and not
// NaN.
constexpr float kFar = 1e9f;

/// Squared distances along one row or column, as the lower envelope of a parabola on each pixel
/// (Felzenszwalb and Huttenlocher).
class LineTransform {
 public:
  explicit LineTransform(int longest) : heights_(longest), roots_(longest), starts_(longest + 1) {}

  void Run(float* line, int count, int stride) {
    // Copied out because the line is overwritten while the heights are still needed.
    for (int i = 0; i < count; ++i) heights_[i] = line[i * stride];
    int top = 0;
    roots_[0] = 0;
    starts_[0] = -kFar;
    starts_[1] = kFar;
    // A new parabola that meets the top one at or before the start of its stretch hides it
    // completely, so that one is dropped first.
    for (int i = 1; i < count; ++i) {
      while (top > 0 && Crossing(roots_[top], i) <= starts_[top]) --top;
      starts_[top + 1] = Crossing(roots_[top], i);
      roots_[++top] = i;
      starts_[top + 1] = kFar;
    }
    // The starts ascend, so k only moves forward and the pass stays linear.
    for (int i = 0, k = 0; i < count; ++i) {
      while (starts_[k + 1] < static_cast<float>(i)) ++k;
      line[i * stride] = heights_[roots_[k]] + static_cast<float>((i - roots_[k]) * (i - roots_[k]));
    }
  }

 private:
  float Crossing(int a, int b) const {
    // Needs a < b. With equal heights on pixels 0 and 4 the result is 16 / 8 = 2, halfway.
    return (heights_[b] - heights_[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
  }

  std::vector<float> heights_;
  std::vector<int> roots_;
  std::vector<float> starts_;
};

/// The squared distance from each pixel to the ink, or to the paper. Coverage places the edge within a pixel.
std::vector<float> SquaredDistances(const GrayImage& image, bool toInk) {
  std::vector<float> grid(image.pixels.size());
  for (size_t i = 0; i < grid.size(); ++i) {
    const int amount = toInk ? image.pixels[i] : 255 - image.pixels[i];
    // Takes coverage as the edge's position: a half covered pixel has its centre on the edge, a
    // quarter covered one is 0.25 away.
    const float gap = std::max(0.0f, 0.5f - static_cast<float>(amount) / 255);
    grid[i] = amount == 0 ? kFar : gap * gap;
  }
  LineTransform transform(std::max(image.width, image.height));
  for (int x = 0; x < image.width; ++x) transform.Run(&grid[x], image.height, image.width);
  for (int y = 0; y < image.height; ++y) transform.Run(&grid[y * image.width], image.width, 1);
  return grid;
}

}  // namespace

GrayImage DistanceField(const GrayImage& coverage, float reach) {
  const std::vector<float> toInk = SquaredDistances(coverage, true);
  const std::vector<float> toPaper = SquaredDistances(coverage, false);
  GrayImage field{coverage.width / 2, coverage.height / 2, {}};
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      const int corner = 2 * y * coverage.width + 2 * x;
      float depth = 0;
      for (int i : {corner, corner + 1, corner + coverage.width, corner + coverage.width + 1}) {
        // Dividing by 8 averages four pixels and halves the unit to pixels of the result. Inside
        // the ink the depth is positive.
        depth += (std::sqrt(toPaper[i]) - std::sqrt(toInk[i])) / 8;
      }
      field.pixels.push_back(static_cast<uint8_t>(std::clamp(128 + depth / reach * 127.5f, 0.0f, 255.0f)));
    }
  }
  return field;
}

}  // namespace Engine
