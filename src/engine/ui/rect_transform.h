#pragma once

#include <optional>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace Engine {

/// Something on a rectangle's object that has a size of its own: a text, or a layout group.
class LayoutContent {
 public:
  virtual float ContentWidth() = 0;
  virtual float ContentHeight(float width) = 0;

 protected:
  ~LayoutContent() = default;
};

/// A UI element's rectangle, in its canvas's units with y up. Its anchors are fractions of its parent's
/// rectangle.
///
/// It places its object's `Transform` on the pivot, and follows when that is moved. On a screen canvas a
/// world position is in pixels from the bottom left.
class RectTransform : public Component {
 public:
  static void Describe(Type<RectTransform>& type);
  /// Of this component's object; raises an error when that has none.
  static RectTransform& Of(const Component& component);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  /// From the anchors to the pivot. In a layout group: away from the place that the group gave it.
  Vec2 AnchoredPosition() const;
  /// How much larger it is than the space between its anchors; with both at one point, its size.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 anchor) { Change(anchorMin_, anchor); }
  void SetAnchorMax(Vec2 anchor) { Change(anchorMax_, anchor); }
  void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size) { Change(sizeDelta_, size); }

  /// These three bring the canvas's layout up to date first.
  Vec2 Size();
  /// Around its own pivot.
  Rect LocalRect();
  /// What it covers on a screen canvas, in pixels from the bottom left.
  Rect ScreenRect();
  Vec2 ScreenToLocal(Vec2 pixels) const;

  /// The size that it asks a layout group for.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  /// For layout groups: its place in the parent's space, instead of the one that its anchors give.
  void SetSlot(const Rect& slot) { slot_ = slot; }
  /// Has the canvas laid out before it is next looked at.
  void MarkLayoutDirty() const;
  void RebuildLayoutNow();

  bool fitWidth = false;      ///< Takes its content's width, but no less than its own.
  bool fitHeight = false;     ///< The same for the height.
  bool ignoreLayout = false;  ///< Keeps to its anchors inside a layout group.
  float grow = 0;             ///< Its share of a stack's spare room.

 private:
  friend class Canvas;

  void OnCreate() override { Fit(); }
  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }
  void OnParentChanged() override;

  void Change(Vec2& member, Vec2 value);
  void UpdateLayout() const;
  Rect CurrentRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
  /// Takes its size and place from its parent, which is laid out already.
  void Fit();
  void LayOutTree();
  void Place();

  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vec2 anchoredPosition_{0}, sizeDelta_{0};
  Vec2 size_{0};
  Vec2 anchorPoint_{0};         ///< In the parent's space.
  std::optional<Vec2> placed_;  ///< The local position that it last gave the transform.
  std::optional<Rect> slot_;
  bool isCanvas_ = false;  ///< The canvas decides its size and place.
};

/// Learns when the rectangle of its object has another size.
class ResizeHandler {
 public:
  virtual void OnResized() = 0;

 protected:
  ~ResizeHandler() = default;
};

}  // namespace Engine
