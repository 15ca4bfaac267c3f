#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// The smooth way from `b` at 0 to `c` at 1, on a curve that comes from `a` and goes on to `d`.
template <class T>
T SampleSpan(const T& a, const T& b, const T& c, const T& d, float s) {
  return b + ((c - a) + ((a * 2.f - b * 5.f + c * 4.f - d) + (d - a + (b - c) * 3.f) * s) * s) * (s * 0.5f);
}

/// The value at `t` (0 to 1) of a smooth curve through evenly spaced values. There must be at least one.
template <class T>
T SampleCurve(const std::vector<T>& values, float t) {
  const int last = static_cast<int>(values.size()) - 1;
  if (last == 0) return values[0];
  const float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(last);
  const int span = std::min(static_cast<int>(place), last - 1);
  const float s = place - static_cast<float>(span);
  const T& b = values[span];
  const T& c = values[span + 1];
  const T a = span > 0 ? values[span - 1] : b * 2.f - c;
  const T d = span + 1 < last ? values[span + 2] : c * 2.f - b;
  return SampleSpan(a, b, c, d, s);
}

/// As SampleCurve, with straight lines between the values.
template <class T>
T SampleLinear(const std::vector<T>& values, float t) {
  const float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(values.size() - 1);
  const size_t span = static_cast<size_t>(place);
  const T next = values[std::min(span + 1, values.size() - 1)];
  return values[span] + (next - values[span]) * (place - static_cast<float>(span));
}

}  // namespace Engine
