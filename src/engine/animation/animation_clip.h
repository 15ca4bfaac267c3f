#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated_member.h"
#include "engine/animation/easing.h"

namespace Engine {

/// Keyframes for any described members of an object and its descendants, and calls at given moments:
///
///   AnimationClip {
///     { object = "Head", member = "localRotation", { 0, { 0, 0, 0 } }, { 0.4, { 30, 0, 0 }, "OutBack" } },
///     events = { { at = 0.4, call = "SoundEmitter.Play" } },
///   }
///
/// `object` is the name of a descendant, a path, or ".."; without it the animated object itself is meant.
class AnimationClip : public Asset {
 public:
  /// In content `{ time, value }` or `{ time, value, ease }`; the ease is that of the way to this key.
  struct Key {
    void ReadFrom(const Value& source);
    Value ToValue() const;

    float time = 0;
    Value value;
    Ease ease = Ease::InOutSine;
  };

  struct Track {
    static void Describe(Type<Track>& type);

    std::string object;
    MemberName member;
    bool relative = false;  ///< The keys are added to the value that the member had when the clip began.
    std::vector<Key> keys;
  };

  struct Cue {
    static void Describe(Type<Cue>& type);

    float at = 0;
    std::string object;
    std::string call;  ///< "Class.Operation", with the table's unnamed items as its arguments.
    std::vector<Value> arguments;
  };

  static void Describe(Type<AnimationClip>& type);

  std::vector<Track> tracks;
  std::vector<Cue> events;
  float duration = 0;  ///< At least up to the last key and event.
  bool loop = false;

 private:
  void OnLoaded() override;
};

}  // namespace Engine
