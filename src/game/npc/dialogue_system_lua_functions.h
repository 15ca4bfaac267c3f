#pragma once

#include <string>
#include <vector>

#include "game/core/script.h"

namespace Scripts::DialogueSystem {

/// What conversations can do to the game, while this is active. A function that finds nothing to act on
/// does nothing, and the conversation goes on.
class DialogueSystemLuaFunctions : public Component {
 public:
  static void PerformEmotePlayer(const std::string& emoteName, bool playSound);
  static void PerformEmoteNPC(const std::string& emoteName, bool playSound);
  static void PerformEmoteAll(const std::string& emoteName, bool playSound);
  static void PlaySound(const std::string& soundName);
  static void PlaySpeakSound(const std::string& soundName);
  static void SetCanInteract(bool value);
  static void StartFollowing(bool value);
  static std::string FormatTime(float timeInSeconds);
  /// A state's exact name or its number.
  static void SetGameState(const std::string& stateName);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<std::string> registered_;
};

}  // namespace Scripts::DialogueSystem
