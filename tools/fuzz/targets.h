#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Fuzz {

/// Something that reads bytes from outside the game. It may refuse them, but must not crash or throw.
struct Target {
  std::vector<std::string> seeds;  ///< Sound inputs, whose pieces also serve as a dictionary.
  std::function<void(const std::string&)> run;
};

/// Each function sets its target up.
const std::map<std::string, Target (*)()>& Targets();

}  // namespace Fuzz
