#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Keeps its object parallel to the screen, as a sign in the world should be.
class Billboard : public Component {
 private:
  void OnLateFrame() override;
};

}  // namespace Engine
