#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
class Type;

struct Note {
  double start = 0;   ///< Beats.
  double length = 1;  ///< Beats.
  int key = 60;       ///< MIDI key; 60 is C4.
  int velocity = 80;  ///< 1 to 127.
};

struct Phrase {
  std::vector<Note> notes;
  double beats = 0;
};

/// Reads notation such as `E5:1.5 F#5:0.5 | @60 C4+E4+G4:2 r |`: keys by name or number, chords
/// joined by `+`, `r` for a rest, a length in beats that holds until the next one, and `@` for a
/// velocity. Throws for an unknown word or a bar line out of place.
Phrase ParsePhrase(std::string_view notation, int beatsPerBar);

/// What one instrument plays. A layer shorter than the score repeats.
struct ScoreLayer {
  static void Describe(Type<ScoreLayer>& type);

  static constexpr int kDrums = 128;

  int instrument = 0;  ///< General MIDI program, counted from 0, or `kDrums`.
  std::string notes;
  int transpose = 0;  ///< Semitones.
  float volume = 0.7f;
  float pan = 0;        ///< -1 left to 1 right.
  float reverb = 0.4f;  ///< 0 to 1.

  /// The parameter that brings this layer in and out; empty for a layer that always plays.
  std::string parameter;
  /// The layer's level for the parameter's values 0, 1, 2...; the last serves all higher ones.
  std::vector<float> levels;
};

/// A piece of music, played in a loop.
struct Score {
  static void Describe(Type<Score>& type);

  static constexpr size_t kMaxLayers = 16;

  float tempo = 100;  ///< Beats a minute.
  int beatsPerBar = 4;
  float swing = 0;  ///< Beats by which off-beat eighths come late.
  std::vector<ScoreLayer> layers;
};

}  // namespace Engine
