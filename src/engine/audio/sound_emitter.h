#pragma once

#include <map>
#include <string>

#include "engine/audio/sound_instance.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays an event from its object's place. A loop fades out when the emitter is disabled or destroyed;
/// a one-shot rings to its end.
class SoundEmitter : public Component {
 public:
  static void Describe(Type<SoundEmitter>& type);

  /// A one-shot overlaps its earlier starts; a loop that is playing just goes on.
  void Play() { PlayFrom(GetTransform()); }
  /// The same, from another place, such as a piece that is about to go: it then sounds from where that was.
  void PlayFrom(Transform& place);
  /// Fades out what it started last.
  void Stop();
  bool IsPlaying() const;

  /// For a loop that it is playing, and for its later starts.
  void SetParameter(const std::string& name, float value);
  /// The same for the first parameter that its event declares, such as a step's surface.
  void SetFirstParameter(float value);
  float FirstParameter() const;

  std::string event;  ///< A path such as "event:/game/general/coin".
  std::map<std::string, float> parameters;
  bool playOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool Loops() const;
  const std::string* FirstParameterName() const;

  SoundInstance instance_;
};

}  // namespace Engine
