#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// Defines a benchmark that `./run bench NAME` can pick by any part of its name.
#define BENCH(Name)                                                                      \
  static void Bench##Name();                                                             \
  [[maybe_unused]] static const bool k##Name##IsListed = Bench::Add(#Name, Bench##Name); \
  static void Bench##Name()

namespace Bench {

bool Add(std::string_view name, void (*run)());

double Milliseconds(const std::function<void()>& work);
double MedianMilliseconds(int runs, const std::function<void()>& work);
/// `fraction` 0.5 is the median.
double Percentile(std::vector<double> samples, double fraction);

/// Print one figure's line: its name, what was measured, its budget, and `ok` or `over`.
void AtMost(std::string_view figure, double measured, double budget, std::string_view unit);
void AtLeast(std::string_view figure, double measured, double budget, std::string_view unit);
/// Print a figure that is watched but has no budget to meet.
void Shown(std::string_view figure, double measured, std::string_view unit);

}  // namespace Bench
