// A small coverage-guided fuzzer: fuzz TARGET SECONDS [FILE]. An input that reaches new code is kept and
// changed further. The input under way is in "<TARGET>.last"; give it as FILE to run it again.
// FUZZ_SEED=N starts the changes elsewhere, so that a second run doesn't retrace the first.
#include <fcntl.h>
#include <unistd.h>

#include <bitset>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "tools/fuzz/targets.h"

namespace {

// Changed cuts its result to this many bytes, so copies of copies can't make the corpus grow
// without end.
constexpr size_t kLongestInput = 8192;
// Set anew before each run. The default action of SIGALRM ends the process, so a hanging input
// stays behind in the ".last" file.
constexpr unsigned kSecondsToHang = 20;

// One bit for each hashed edge. Two edges may share a bit, and then the second one doesn't count
// as new.
std::bitset<1 << 18> seenEdges;
uintptr_t lastPlace = 0;
bool foundNewEdge = false;

// Makes one to four changes. `other` is a second input from the corpus, from which pieces are
// spliced in.
std::string Changed(std::string bytes, const std::string& other, Engine::Random& random) {
  static constexpr std::string_view kExtremes[] = {
      "-1", "1e999", "nan", "2147483648", "\xff\xff\xff\x7f", "\xf0\x9f"};
  for (int changes = 1 + random.Index(4); changes > 0; --changes) {
    const size_t at = random.Index(bytes.size()), length = 1 + random.Index(24);
    // An empty input has no byte to overwrite, so it gets a piece of `other`.
    const int kind = bytes.empty() ? 3 : random.Index(7);
    if (kind <= 1)
      bytes[at] = static_cast<char>(kind == 0 ? random.Next() : bytes[at] ^ (1u << random.Index(8)));
    if (kind == 2) bytes.erase(at, length);
    if (kind == 3) bytes.insert(at, other, random.Index(other.size()), length);
    if (kind == 4) bytes.insert(at, kExtremes[random.Index(std::size(kExtremes))]);
    // Doubles a stretch in place. Squaring makes long ones possible: a length of 24 copies up to
    // 576 bytes.
    if (kind == 5) bytes.insert(at, bytes.substr(at, length * length));
    if (kind == 6) bytes[at] = static_cast<char>(' ' + random.Index(95));
  }
  return bytes.substr(0, kLongestInput);
}

void Explore(const std::string& name, const Fuzz::Target& target, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const int note = open((name + ".last").c_str(), O_WRONLY | O_CREAT, 0644);
  std::vector<std::string> corpus = target.seeds;
  const char* seed = std::getenv("FUZZ_SEED");
  Engine::Random random(seed ? std::stoull(seed) : 1);
  long runs = 0;
  for (; std::chrono::steady_clock::now() < end; ++runs) {
    const std::string& other = corpus[random.Index(corpus.size())];
    const std::string input = Changed(corpus[random.Index(corpus.size())], other, random);
    // Written before the run, so that a crash leaves the input behind. The truncation cuts off
    // what remains of a longer predecessor.
    if (pwrite(note, input.data(), input.size(), 0) < 0 || ftruncate(note, static_cast<off_t>(input.size())))
      break;
    alarm(kSecondsToHang);
    const Engine::LogCapture log;
    target.run(input);
    // Leaves before the unlink below, so the failing input is kept.
    if (!log.errors.empty()) throw std::runtime_error(log.errors.front());
    if (std::exchange(foundNewEdge, false)) corpus.push_back(input);
  }
  fmt::print("{}: {} inputs, {} kept, {} edges, seed {}\n", name, runs, corpus.size(), seenEdges.count(),
             seed ? seed : "1");
  unlink((name + ".last").c_str());
}

}  // namespace

/// The compiler calls this in every block of the files that the fuzz preset instruments.
extern "C" void __sanitizer_cov_trace_pc() {  // NOLINT(bugprone-reserved-identifier)
  const auto place = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  // Multiplying the previous place tells directions apart: from 1 to 2 gives 2 ^ 31 = 29, from 2
  // to 1 gives 1 ^ 62 = 63.
  const size_t edge = (place ^ std::exchange(lastPlace, place * 31)) % seenEdges.size();
  foundNewEdge |= !seenEdges[edge];
  seenEdges[edge] = true;
}

int main(int argc, char** argv) {
  if (argc < 3 || !Fuzz::Targets().contains(argv[1])) {
    for (const auto& target : Fuzz::Targets()) fmt::print("{}\n", target.first);
    // Without arguments the list is the answer, and the exit code is 0; after incomplete or
    // unknown ones it is 1.
    return argc > 1;
  }
  try {
    const Fuzz::Target target = Fuzz::Targets().at(argv[1])();
    argc > 3 ? target.run(Engine::ReadFile(argv[3])) : Explore(argv[1], target, std::stod(argv[2]));
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", argv[1], failure.what());
    return 1;
  }
}
