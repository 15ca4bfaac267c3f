#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/event.h"

namespace Engine {

/// Plays a cutscene: a clip over its object's descendants, and signals at given moments. What the clip
/// changes stays as the clip leaves it.
class Timeline : public Component {
 public:
  /// In content `{ at = 2, call(...), call(...) }`.
  struct Signal {
    static void Describe(Type<Signal>& type);

    float at = 0;
    Event<> calls;
  };

  static void Describe(Type<Timeline>& type);

  /// From the start, unless it is playing already.
  void Play();
  bool IsPlaying() const { return playing_; }

  std::shared_ptr<AnimationClip> clip;
  std::vector<Signal> signals;
  bool playOnStart = false;

 private:
  void OnStart() override;
  void OnDisable() override;
  void Update();
  void Stop();

  ClipPlayer player_;
  float time_ = 0;
  size_t nextSignal_ = 0;
  bool playing_ = false;
};

}  // namespace Engine
