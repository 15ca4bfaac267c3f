#pragma once

#include "game/core/script.h"

namespace Scripts::UI {

/// Keeps its rectangle, which fills a canvas, clear of notches and rounded corners.
class SafeArea : public Component {
 public:
  static void Describe(Type<SafeArea>& type);

  void UpdateSafeArea();

 private:
  void OnCreate() override { UpdateSafeArea(); }
  void OnFrame() override;

  Vec2 screenSize_{0};  ///< At the last fit. Turning the device changes it, and so does resizing a window.
};

}  // namespace Scripts::UI
