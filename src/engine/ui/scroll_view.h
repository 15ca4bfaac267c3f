#pragma once

#include "engine/input/input_action.h"
#include "engine/ui/handlers.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Shows a window on taller content, moved by the wheel or by dragging. A `RectMask` on its object clips the
/// rest.
class ScrollView : public Component, public ScrollHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// How far the content's top lies above the window's: its anchored y.
  float Scrolled() const;
  void SetScrolled(float distance);
  /// Scrolls no further than it takes to show this child of the content.
  void Reveal(RectTransform& entry);

  void OnWheel(float notches) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override { dragging_ = false; }

  Ref<RectTransform> content;  ///< Anchored by its top to the window's.
  Ref<RectTransform> handle;   ///< Of the scroll bar, its parent, which is hidden while everything fits.
  float wheelStep = 110;
  /// In units a second, for a list with nothing to select in it.
  InputActionReference scrollAction;

 private:
  void OnLateFrame() override;
  void OnDisable() override;
  float Range() const;

  float speed_ = 0;    ///< Units a second; it coasts after a drag.
  float dragged_ = 0;  ///< In this frame.
  bool dragging_ = false;
};

}  // namespace Engine
