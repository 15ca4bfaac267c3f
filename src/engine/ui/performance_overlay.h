#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// While enabled, shows the frame rate, a graph of the last frame times and what the renderer drew.
class PerformanceOverlay : public Component {
 private:
  void OnGui() override;

  std::vector<float> milliseconds_;
};

}  // namespace Engine
