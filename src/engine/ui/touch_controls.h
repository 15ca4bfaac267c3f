#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/handlers.h"
#include "engine/ui/sprite.h"

namespace Engine {

class Camera;
class Image;
class RectTransform;

/// An on-screen control that one finger, or the mouse, holds at a time. Hiding it lets go.
class TouchControl : public Component, public PointerHandler {
 public:
  static void Describe(Type<TouchControl>& type);

  bool IsPressed() const { return pointer_.has_value(); }
  void Release();
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<> onDown, onUp;
  Event<bool> onPressedChanged;

 protected:
  void OnDisable() override { Release(); }
  bool IsHeldBy(const PointerEvent& event) const { return pointer_ == event.pointerId; }
  virtual void Begin(const PointerEvent& event) = 0;
  virtual void End() = 0;

 private:
  std::optional<int> pointer_;
};

class TouchButton : public TouchControl {
 public:
  static void Describe(Type<TouchButton>& type);

  Ref<Image> image;     ///< The image on its own object, unless set.
  Ref<Transform> face;  ///< Shrinks while it is held, if set.
  Color pressedColor{0.8f, 0.8f, 0.8f};
  Sprite pressedSprite;
  bool returnToInitialSprite = true;  ///< On release.

 private:
  void OnCreate() override;
  void Begin(const PointerEvent& event) override;
  void End() override;

  Sprite initialSprite_;
};

/// Measures from where the finger came down, so that a press off its centre is not yet a push.
class TouchJoystick : public TouchControl {
 public:
  static void Describe(Type<TouchJoystick>& type);

  /// Within the unit circle.
  Vec2 GetValue() const { return value_; }
  /// Unless it is held, puts the knob and the base back to rest.
  void SetNeutralPosition();
  void ResetJoystick() { Release(); }
  void OnPointerMove(const PointerEvent& event) override;

  float maxRange = 100;  ///< In the canvas's units, whatever its own scale. At 0 it keeps its value.
  Ref<RectTransform> knob;
  Ref<RectTransform>
      base;  ///< If set, it jumps to the finger: a joystick that works anywhere in its rectangle.
  Ref<Camera> targetCamera;    ///< If set, it answers only while this camera runs.
  Event<Vec2> onValueChanged;  ///< In every frame while it is held, and with zero on release.
  float restRadius = 0;        ///< As a share of the range.
  Event<> onRest;              ///< The finger has come back to within that.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void Begin(const PointerEvent& event) override;
  void End() override;

  Vec2 value_{0};
  Vec2 knobRest_{0}, baseRest_{0};
};

}  // namespace Engine
