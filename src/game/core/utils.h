#pragma once

#include <string>

#include "game/core/script.h"

namespace Scripts::Utils {

/// "05.2" under a minute, "01:23.0" from then on; hours are dropped.
std::string FormatTime(float timeInSeconds);
inline bool IsLayerInLayerMask(int layerToCheck, LayerMask layerMask) {
  return layerMask.Contains(layerToCheck);
}
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
void SetLayerRecursive(SceneObject& obj, int newLayer);

}  // namespace Scripts::Utils
