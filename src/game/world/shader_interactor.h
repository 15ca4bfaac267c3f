#pragma once

#include "game/core/script.h"

namespace Scripts {

/// Marks an object that bends the grass.
class ShaderInteractor : public Component {
 private:
  void OnFrame() override;
};

}  // namespace Scripts
