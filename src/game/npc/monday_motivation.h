#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "game/core/script.h"

namespace Scripts::DialogueSystem {

/// A list of encouraging messages.
class MondayMotivationSO : public Asset {
 public:
  static void Describe(Type<MondayMotivationSO>& type);

  std::vector<std::string> messages;
};

}  // namespace Scripts::DialogueSystem
