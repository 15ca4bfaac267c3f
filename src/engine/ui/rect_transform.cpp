/*
 * Computes each element's size and place from its parent's rectangle and writes the place to the
 * object's Transform. Changes to anchors, pivot or size only mark the canvas dirty; Size,
 * LocalRect and ScreenRect have it laid out before they answer. LayOutTree works from the top
 * down, because Fit reads the parent's finished rectangle. During that pass CurrentRect is used,
 * which gives the stored size without asking for a layout.
 */
#include "engine/ui/rect_transform.h"

#include "engine/base/error.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen.h"

namespace Engine {

ENGINE_TYPE(RectTransform);

namespace {

/// In the pixels of a picture of the screen, which count from the top left.
Table PictureRect(RectTransform& self) {
  const Rect rect = self.ScreenRect();
  Table table;
  table.Set("x", rect.min.x);
  table.Set("y", ScreenSize().y - rect.max.y);
  table.Set("width", rect.Size().x);
  table.Set("height", rect.Size().y);
  return table;
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Field("fitWidth", &RectTransform::fitWidth)
      .Field("fitHeight", &RectTransform::fitHeight)
      .Field("ignoreLayout", &RectTransform::ignoreLayout)
      .Field("grow", &RectTransform::grow)
      .Property("Size", &RectTransform::Size)
      .Property("ScreenRect", [](RectTransform& self) { return PictureRect(self); });
}

RectTransform& RectTransform::Of(const Component& component) {
  RectTransform* rect = component.Owner().Get<RectTransform>();
  if (!rect) throw Error("'{}' needs a RectTransform", component.Owner().Name());
  return *rect;
}

Vec2 RectTransform::AnchoredPosition() const {
  // Whatever moved the transform since the last Place counts as part of the position: with 10
  // stored, placed at 110 and the transform now at 125, the answer is 25.
  return placed_ ? anchoredPosition_ + (Vec2(GetTransform().LocalPosition()) - *placed_) : anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  // No size depends on the position, so the transform is moved at once without a new layout.
  // Before the first Fit there is no anchor point yet, and the value just waits.
  if (placed_) Place();
}

void RectTransform::Change(Vec2& member, Vec2 value) {
  // Before creation nothing needs marking, since OnCreate runs Fit with the values set by then.
  if (std::exchange(member, value) != value && IsCreated()) MarkLayoutDirty();
}

Vec2 RectTransform::Size() {
  UpdateLayout();
  return size_;
}

Rect RectTransform::LocalRect() {
  UpdateLayout();
  return CurrentRect();
}

Rect RectTransform::ScreenRect() {
  const Rect local = LocalRect();
  // Starts inside out, so that the first corner sets both ends. All four corners are needed
  // because a turned rectangle can have its extremes at any of them.
  Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point(GetTransform().PointToWorld({local.At(corner), 0}));
    covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
  }
  return covered;
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) const { return GetTransform().PointToLocal({pixels, 0}); }

float RectTransform::PreferredWidth() const {
  LayoutContent* content = fitWidth ? Owner().Get<LayoutContent>() : nullptr;
  return content ? std::max(content->ContentWidth(), sizeDelta_.x) : sizeDelta_.x;
}

float RectTransform::PreferredHeight(float width) const {
  LayoutContent* content = fitHeight ? Owner().Get<LayoutContent>() : nullptr;
  // The content's height depends on the width it is given, so callers need the final width first.
  return content ? std::max(content->ContentHeight(width), sizeDelta_.y) : sizeDelta_.y;
}

void RectTransform::MarkLayoutDirty() const {
  if (Canvas* canvas = Owner().GetInParents<Canvas>()) canvas->MarkLayoutDirty();
}

void RectTransform::RebuildLayoutNow() {
  MarkLayoutDirty();
  UpdateLayout();
}

void RectTransform::UpdateLayout() const {
  if (Canvas* canvas = Owner().GetInParents<Canvas>()) canvas->UpdateLayout();
}

void RectTransform::OnParentChanged() {
  // The slot came from the old parent's group. Kept, it would override the anchors under the new
  // parent.
  slot_.reset();
  MarkLayoutDirty();
}

void RectTransform::Fit() {
  if (Owner().Get<Canvas>()) {
    // Anchors don't apply to an object with a canvas; unless the canvas sets the size itself, it
    // is sizeDelta_.
    if (!isCanvas_) size_ = sizeDelta_;
    return;
  }
  const RectTransform* parent = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
  const Rect space = parent ? parent->CurrentRect() : Rect();
  // In a parent from -100 to 100, anchors at 0 and 1 span 200, and a sizeDelta_ of -20 then makes
  // the width 180.
  const Rect anchors = slot_.value_or(Rect{space.At(anchorMin_), space.At(anchorMax_)});
  size_ = anchors.Size();
  // A slot is the whole size already; adding the preferred size would count it twice.
  if (!slot_) {
    size_.x += PreferredWidth();
    size_.y += PreferredHeight(size_.x);
  }
  // Takes in outside moves while placed_ still holds the old place. After Place the difference
  // would be gone, and the move with it.
  anchoredPosition_ = AnchoredPosition();
  anchorPoint_ = anchors.At(pivot_);
  Place();
}

void RectTransform::Place() {
  placed_ = anchorPoint_ + anchoredPosition_;
  const Vec3 local = GetTransform().LocalPosition();
  // Keeps z, which the layout doesn't own, and leaves a transform alone that is in place already.
  if (Vec2(local) != *placed_) GetTransform().SetLocalPosition({*placed_, local.z});
}

void RectTransform::LayOutTree() {
  // The group hands out the slots that the children's Fit reads below, so it must come first.
  if (LayoutGroup* group = Owner().Get<LayoutGroup>()) group->Arrange(CurrentRect());
  for (Transform* childTransform : GetTransform().Children()) {
    SceneObject& object = childTransform->Owner();
    RectTransform* child = object.ActiveSelf() ? object.Get<RectTransform>() : nullptr;
    if (!child || object.Get<Canvas>()) continue;
    const Vec2 oldSize = child->size_;
    child->Fit();
    child->LayOutTree();
    // Handlers hear of a new size only after the subtree below is laid out to it.
    if (child->size_ == oldSize) continue;
    for (ResizeHandler* handler : object.GetAll<ResizeHandler>()) handler->OnResized();
  }
}

}  // namespace Engine
