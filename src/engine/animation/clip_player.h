#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

/// Plays one clip at a time on an object, for animators and timelines.
class ClipPlayer {
 public:
  /// A null clip plays nothing. Throws when the clip names something that `root` lacks.
  void Start(std::shared_ptr<AnimationClip> clip, SceneObject& root);
  /// Gives the animated members the values they had at the start, and stops.
  void Restore();
  /// Sets the members, then makes the calls that are due; those may start another clip.
  void Advance(float seconds);

  bool HasEnded() const { return !clip_ || ended_; }

 private:
  struct Channel {
    const AnimationClip::Track* track;
    Ref<Object> target;
    Value rest;
    Blender blender;
    std::vector<Vec4> keys;  ///< Unpacked, with the rest value added for a relative track.
  };

  Value Sample(const Channel& channel) const;

  std::shared_ptr<AnimationClip> clip_;
  Ref<SceneObject> root_;
  std::vector<Channel> channels_;
  float time_ = 0;
  size_t nextCue_ = 0;
  int run_ = 0;
  bool ended_ = false;
};

}  // namespace Engine
