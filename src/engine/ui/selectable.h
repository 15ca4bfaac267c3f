#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/handlers.h"

namespace Engine {

class Graphic;

/// A control that can be hovered, pressed, selected and navigated to. It shows its state by tinting a
/// graphic, by a mark, and by swelling on a spring.
class Selectable : public Component, public HoverHandler, public PointerHandler, public SelectionHandler {
 public:
  enum class Navigation {
    None,       ///< Never selected, not even by a press.
    Automatic,  ///< To the nearest control, where no neighbour is named.
    Vertical,   ///< The same, but only up and down.
    Explicit,   ///< Only to the named neighbours.
  };

  static void Describe(Type<Selectable>& type);

  /// False also when a canvas group above it is not interactable.
  bool IsInteractable() const;
  bool IsSelected() const;
  /// Makes it the current event system's selection.
  void Select();

  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnNavigate(NavigationDirection direction) override;

  bool interactable = true;
  Navigation navigation = Navigation::Automatic;
  Ref<Selectable> selectOnLeft, selectOnUp, selectOnRight, selectOnDown;

  Ref<Graphic> targetGraphic;  ///< The graphic on its own object, unless set.
  Color normalColor, highlightedColor, selectedColor;
  Color pressedColor{0.85f, 0.85f, 0.85f};
  Color disabledColor{0.8f, 0.8f, 0.8f, 0.5f};
  Ref<SceneObject> selectionMark;  ///< Active while it is selected.
  float swell = 0;  ///< How much larger it is while selected or hovered, and smaller while pressed.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  /// Shows a press that came from a key or button.
  void Bounce() { springSpeed_ -= 60; }

 private:
  Color StateColor() const;

  float spring_ = 0;  ///< In units of `swell`.
  float springSpeed_ = 0;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace Engine
