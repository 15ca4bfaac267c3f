/*
 * Collects the paths of the sounds that start, until a script's `sounds` call takes the list and
 * leaves it empty.
 */
#include "engine/audio/audio_system.h"
#include "tools/playtest/playtest.h"

namespace Engine {

void Playtest::DefineSoundCalls() {
  const auto heard = std::make_shared<std::vector<std::string>>();
  AudioSystem& audio = AudioSystem::Get();
  audio.started.Add(&audio, [heard](const std::string& path) { heard->push_back(path); });
  Define("sounds", 0, [heard](Values) { return ToValue(std::exchange(*heard, {})); });
}

}  // namespace Engine
