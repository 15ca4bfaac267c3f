/*
 * Finds the playbacks at or below a bus by comparing paths, and stops them.
 */
#include "engine/audio/sound_bus.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/playback.h"

namespace Engine {

bool SoundBus::Contains(std::string_view other) const {
  if (!other.starts_with(path_)) return false;
  // A common prefix isn't enough: "bus:/a" contains "bus:/a/b" but not "bus:/ab". The root "bus:/"
  // already ends in the slash.
  return other.size() == path_.size() || path_.ends_with('/') || other[path_.size()] == '/';
}

void SoundBus::StopAllEvents(StopMode mode) {
  for (const auto& playback : audio_.playing_) {
    if (Contains(playback->Description().bus)) playback->Stop(mode);
  }
}

}  // namespace Engine
