#pragma once

#include "game/core/script.h"

namespace Scripts::General {

/// Keeps one copy of its object alive across scene loads.
class InputController : public Component {
 public:
  static inline Ref<InputController> Instance;

 private:
  void OnCreate() override;
};

}  // namespace Scripts::General
