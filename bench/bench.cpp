/*
 * Keeps a table of named benchmarks, runs those whose name contains the first command-line
 * argument, and prints figures beside their budgets. The static initialisers that BENCH makes fill
 * the table through Add, and main then walks it in order of name. The timing helpers return
 * milliseconds, which a benchmark hands on to the reporting functions. A figure over its budget
 * only changes the printed word, while an exception ends the run with exit code 1.
 */
#include "bench/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

namespace Bench {
namespace {

// The table is built on first use, so a registration from another source file can come before this
// file's own statics are set up. The keys are views, so a name must outlive the table; BENCH
// passes string literals.
std::map<std::string_view, void (*)()>& All() {
  static std::map<std::string_view, void (*)()> benchmarks;
  return benchmarks;
}

void Print(std::string_view figure, double measured, std::string_view relation, double budget,
           std::string_view unit, bool ok) {
  fmt::print("{:<60} {:>9.3f} {:<6} budget {} {:>5g} {:<6} {}\n", figure, measured, unit, relation, budget,
             unit, ok ? "ok" : "over");
  std::fflush(stdout);
}

bool Matches(std::string_view name, std::string_view part) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  return part.empty() || !std::ranges::search(name, part, sameLetter).empty();
}

}  // namespace

// A name that is already listed keeps its first function, and the result is then false.
bool Add(std::string_view name, void (*run)()) { return All().emplace(name, run).second; }

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> samples(runs);
  for (double& sample : samples) sample = Milliseconds(work);
  return Percentile(std::move(samples), 0.5);
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // The position is rounded down and nothing is interpolated: 40 samples at 0.5 give 19.5, so
  // element 19, the lower of the middle two.
  return samples.at(static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1)));
}

void AtMost(std::string_view figure, double measured, double budget, std::string_view unit) {
  Print(figure, measured, "<=", budget, unit, measured <= budget);
}

void AtLeast(std::string_view figure, double measured, double budget, std::string_view unit) {
  Print(figure, measured, ">=", budget, unit, measured >= budget);
}

void Shown(std::string_view figure, double measured, std::string_view unit) {
  fmt::print("{:<60} {:>9.3f} {:<6} no budget\n", figure, measured, unit);
  std::fflush(stdout);
}

}  // namespace Bench

int main(int argc, char** argv) {
  // Mesa's software driver would start a thread for each core; the figures are for eight, on any machine.
  setenv("LP_NUM_THREADS", "8", 1);
  int ran = 0;
  for (const auto& [name, run] : Bench::All()) {
    if (!Bench::Matches(name, argc > 1 ? argv[1] : "")) continue;
    try {
      run();
      ++ran;
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}: {}\n", name, failure.what());
      return 1;
    }
  }
  if (ran == 0) fmt::print(stderr, "No benchmark has that name.\n");
  return ran > 0 ? 0 : 1;
}
