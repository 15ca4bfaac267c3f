/*
 * Turns written notation into timed notes. `ParsePhrase` splits the text into words and moves one
 * pen through them, which carries the current beat, length and velocity from word to word. Helpers
 * report unreadable text by an empty result or false, and `ParsePhrase` alone turns that into an
 * error that names the bar.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/base/error.h"
#include "engine/scene/type.h"

namespace Engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number, so `4x` is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> ParseKey(std::string_view text) {
  // A letter's position is its distance from C in semitones: E is at 4, F at 5.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t step = text.empty() ? std::string_view::npos : kScale.find(text.front());
  if (step == std::string_view::npos) return ParseNumber<int>(text);
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  // The narrow type refuses huge octaves before they are multiplied.
  const auto octave = ParseNumber<int8_t>(text.substr(accidental != 0 ? 1 : 0));
  if (!octave) return std::nullopt;
  // `F#5` gives 12 * 6 + 5 + 1 = 78.
  return 12 * (*octave + 1) + static_cast<int>(step) + accidental;
}

/// Appends a note, chord or rest in the manner of `pen`, and moves the pen past it.
bool ReadSound(std::string_view word, Note& pen, std::vector<Note>& notes) {
  if (const size_t colon = word.find(':'); colon != std::string_view::npos) {
    pen.length = ParseNumber<double>(word.substr(colon + 1)).value_or(0);
    // An unreadable length became 0 and fails here too.
    if (!std::isfinite(pen.length) || pen.length < 1.0 / 64) return false;
    word = word.substr(0, colon);
  }
  // Notes of a chord share the pen's start. A trailing `+` leaves an empty key, which is refused,
  // and a rest skips the loop and only moves the pen.
  for (size_t from = 0; word != "r" && from <= word.size();) {
    const size_t to = std::min(word.find('+', from), word.size());
    pen.key = ParseKey(word.substr(from, to - from)).value_or(-1);
    if (pen.key < 0 || pen.key > 127) return false;
    notes.push_back(pen);
    from = to + 1;
  }
  pen.start += pen.length;
  return true;
}

}  // namespace

void ScoreLayer::Describe(Type<ScoreLayer>& type) {
  type.Field("instrument", &ScoreLayer::instrument)
      .Field("notes", &ScoreLayer::notes)
      .Field("transpose", &ScoreLayer::transpose)
      .Field("volume", &ScoreLayer::volume)
      .Field("pan", &ScoreLayer::pan)
      .Field("reverb", &ScoreLayer::reverb)
      .Field("parameter", &ScoreLayer::parameter)
      .Field("levels", &ScoreLayer::levels);
}

void Score::Describe(Type<Score>& type) {
  type.Field("tempo", &Score::tempo)
      .Field("beatsPerBar", &Score::beatsPerBar)
      .Field("swing", &Score::swing)
      .Field("layers", &Score::layers);
}

Phrase ParsePhrase(std::string_view notation, int beatsPerBar) {
  Phrase phrase;
  Note pen;
  int bar = 1;
  std::istringstream words{std::string(notation)};
  for (std::string word; words >> word;) {
    if (word == "|") {
      const double barEnd = bar * beatsPerBar;
      if (std::abs(pen.start - barEnd) > 0.01) {
        // With 4 beats to a bar, a pen at 7 at the end of bar 2 is reported as 3 beats.
        throw Error("bar {} has {:g} beats instead of {}", bar, pen.start - barEnd + beatsPerBar,
                    beatsPerBar);
      }
      pen.start = barEnd;  // Triplets are written rounded.
      // Words from the stream are never empty, so dropping the first character is valid. An `@`
      // without a number falls through to `ReadSound` and ends as an error.
      ++bar;
    } else if (const auto velocity = ParseNumber<int>(std::string_view(word).substr(1));
               word.front() == '@' && velocity) {
      pen.velocity = std::clamp(*velocity, 1, 127);
    } else if (!ReadSound(word, pen, phrase.notes)) {
      throw Error("bar {}: cannot read \"{}\"", bar, word);
    }
  }
  // Rests at the end count. A last bar without its closing line is not checked.
  phrase.beats = pen.start;
  return phrase;
}

}  // namespace Engine
