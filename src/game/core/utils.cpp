/*
 * Helpers for showing times, matching names and setting the layer of a whole object tree.
 */
#include "game/core/utils.h"

#include <fmt/format.h>

namespace Scripts::Utils {

std::string FormatTime(float timeInSeconds) {
  // Negative, infinite and NaN times count as 0, and whole hours are dropped: 3725.46 leaves
  // 125.46 s, shown as "02:05.4", with tenths cut and not rounded.
  const double withinHour =
      timeInSeconds > 0 && std::isfinite(timeInSeconds) ? std::fmod(timeInSeconds, 3600) : 0;
  const long milliseconds = std::lround(withinHour * 1000);
  const long minutes = milliseconds / 60'000 % 60, seconds = milliseconds / 1000 % 60,
             tenths = milliseconds / 100 % 10;
  return minutes != 0 ? fmt::format("{:02}:{:02}.{}", minutes, seconds, tenths)
                      : fmt::format("{:02}.{}", seconds, tenths);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  // A failed search yields an empty range, so only an empty `part` matches everywhere.
  return std::ranges::search(text, part, sameLetter).size() == part.size();
}

void SetLayerRecursive(SceneObject& obj, int newLayer) {
  for (Transform* part : obj.GetAllInChildren<Transform>(Search::All)) part->Owner().SetLayer(newLayer);
}

}  // namespace Scripts::Utils
