/*
 * Lets the player choose a sticker, move, turn, scale and flip its preview, and copy that preview
 * into one of a fixed set of images. OnCreate gathers those images and the starting sizes, on
 * which the other methods rely. ToggleStickerMode sets the flag that the editing methods test
 * before they change anything. Stamping and deleting share stickerAmountCount_, while choosing and
 * the gallery share stickerSpriteCount_, and both indices go round through Wrapped.
 */
#include "game/photo/photo_mode_sticker_controller.h"

#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/photo/info_bar_controller.h"

namespace Scripts::PhotoMode {
namespace {

constexpr Color kEmpty{0, 0, 0, 0}, kStamped{1, 1, 1, 1};
constexpr float kSmallest = 50, kLargest = 250;

/// An index into a ring of `count` places, which must not be empty.
int Wrapped(int index, size_t count) {
  const int size = static_cast<int>(count);
  // The remainder of a negative index is negative or zero in C++, so the size is added before a
  // second remainder. With 5 places, -1 stays -1, becomes 4 and remains 4, while 5 becomes 0.
  return (index % size + size) % size;
}

}  // namespace

ENGINE_TYPE(PhotoModeStickerController);

void PhotoModeStickerController::Describe(Type<PhotoModeStickerController>& type) {
  using Self = PhotoModeStickerController;
  type.Field("infoBarController", &Self::infoBarController)
      .Field("stickerOverlay", &Self::stickerOverlay)
      .Field("stickerCanvas", &Self::stickerCanvas)
      .Field("stickerCursor", &Self::stickerCursor)
      .Field("stickerPreview", &Self::stickerPreview)
      .Field("prevSticker", &Self::prevSticker)
      .Field("currentSticker", &Self::currentSticker)
      .Field("nextSticker", &Self::nextSticker)
      .Field("stickerActivateButton", &Self::stickerActivateButton)
      .Field("stickerCursorSpeed", &Self::stickerCursorSpeed)
      .Field("stickerRotateSpeed", &Self::stickerRotateSpeed)
      .Field("stickerScaleSpeed", &Self::stickerScaleSpeed)
      .Field("stickerSprites", &Self::stickerSprites)
      .Field("onStamped", &Self::onStamped)
      .Property("stickerModeOn", &Self::stickerModeOn_)
      .Property("stickerAmountCount", &Self::stickerAmountCount_)
      .Property("stickerSpriteCount", &Self::stickerSpriteCount_)
      .Operation("ToggleStickerMode", &Self::ToggleStickerMode)
      .Operation("IsActive", &Self::IsActive)
      .Operation("UpdateStickerGallery", &Self::UpdateStickerGallery)
      .Operation("ResetStickers", &Self::ResetStickers)
      .Operation("MoveStickers", &Self::MoveStickers)
      .Operation("RotateStickers", &Self::RotateStickers)
      .Operation("ScaleStickers", &Self::ScaleStickers)
      .Operation("StampSticker", &Self::StampSticker)
      .Operation("DeleteSticker", &Self::DeleteSticker)
      .Operation("ChangeStickerSprite", &Self::ChangeStickerSprite)
      .Operation("FlipSticker", &Self::FlipSticker);
}

void PhotoModeStickerController::OnCreate() {
  stickerActivateButton->onClick.Add(this, [this] { ToggleStickerMode(true); });
  stickerCursorRect_ = RectTransform::Of(*stickerCursor);
  stickerPreviewRect_ = RectTransform::Of(*stickerPreview);
  stickerPreviewImage_ = stickerPreview->Owner().Get<Image>();
  for (Image* slot : stickerOverlay->Owner().GetAllInChildren<Image>(Search::All)) {
    // An image on the overlay itself is no slot. In the pool it would be stamped on and moved like
    // one.
    if (&slot->GetTransform() != stickerOverlay) stickerPool_.emplace_back(slot);
  }
  // Taken before any edit, because ResetStickers and FlipSticker go back to these values.
  originalStickerScale_ = stickerPreview->LocalScale();
  originalCursorSize_ = stickerCursorRect_->SizeDelta();
  originalPreviewSize_ = stickerPreviewRect_->SizeDelta();
}

void PhotoModeStickerController::ToggleStickerMode(bool status) {
  stickerModeOn_ = status;
  infoBarController->StickerModeActivation(status);
  // ResetStickers sets the choice back without redrawing the gallery, so this call also brings the
  // pictures up to date after a reset.
  UpdateStickerGallery();
  stickerCanvas->alpha = status ? 1 : 0;
}

void PhotoModeStickerController::UpdateStickerGallery() {
  if (stickerSprites.empty()) return;
  const auto sprite = [this](int step) {
    // With three sprites and the first one chosen, the previous is Wrapped(-1, 3) = 2 and the next
    // is 1. With a single sprite, all the pictures show the same one.
    return stickerSprites[Wrapped(stickerSpriteCount_ + step, stickerSprites.size())];
  };
  prevSticker->texture = sprite(-1);
  stickerPreviewImage_->texture = currentSticker->texture = sprite(0);
  nextSticker->texture = sprite(1);
}

void PhotoModeStickerController::ResetStickers() {
  // A slot is emptied by making it transparent, and its image stays in the pool.
  // stickerAmountCount_ can keep its value, since a ring of empty slots may be filled from any
  // place.
  for (Image* slot : stickerPool_) slot->color = kEmpty;
  stickerSpriteCount_ = 0;
  stickerPreview->SetLocalScale(originalStickerScale_);
  stickerPreviewRect_->SetSizeDelta(originalPreviewSize_);
  stickerCursorRect_->SetSizeDelta(originalCursorSize_);
  stickerCursorRect_->SetAnchoredPosition({0, 0});
  stickerCursor->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void PhotoModeStickerController::MoveStickers(Vec2 axis) {
  if (!stickerModeOn_) return;
  // Unscaled time, because PhotoModePauser sets the time scale to 0 and a scaled delta would hold
  // the cursor still.
  const Vec2 moved =
      stickerCursorRect_->AnchoredPosition() + axis * Time::UnscaledDelta() * stickerCursorSpeed;
  // Half the canvas to either side of the anchor: a canvas of 1920 by 1080 allows x from -960 to
  // 960 and y from -540 to 540.
  const Vec2 reach = RectTransform::Of(*stickerCanvas).Size() / 2.0f;  // Or it gets lost beyond the screen.
  stickerCursorRect_->SetAnchoredPosition(glm::clamp(moved, -reach, reach));
}

void PhotoModeStickerController::RotateStickers(float dir) {
  if (!stickerModeOn_ || dir == 0) return;
  // Only the cursor is turned. The preview follows as its child, and StampSticker reads the
  // rotation from the preview.
  stickerCursor->GetTransform().Rotate(kForward, -Time::UnscaledDelta() * dir * stickerRotateSpeed);
}

void PhotoModeStickerController::ScaleStickers(float dir) {
  const float width = stickerPreviewRect_->SizeDelta().x;
  // Only the limit that lies in the direction of dir counts. At a width of 250 a positive dir ends
  // here, while a negative one still shrinks the sticker.
  if (!stickerModeOn_ || (dir > 0 ? width >= kLargest : width <= kSmallest)) return;
  const float growth = Time::UnscaledDelta() * dir * stickerScaleSpeed;
  // The same length is added to the width and height of both rectangles, so the cursor's frame
  // keeps its distance from the preview instead of growing in proportion.
  stickerCursorRect_->SetSizeDelta(stickerCursorRect_->SizeDelta() + growth);
  stickerPreviewRect_->SetSizeDelta(stickerPreviewRect_->SizeDelta() + growth);
}

void PhotoModeStickerController::StampSticker() {
  if (!stickerModeOn_ || stickerPool_.empty()) return;
  // The index points at the oldest slot once the ring is full: in a pool of three, the fourth
  // stamp overwrites slot 0.
  Image& slot = *stickerPool_[stickerAmountCount_];
  RectTransform::Of(slot).SetSizeDelta(stickerPreviewRect_->SizeDelta());
  slot.GetTransform().SetPositionAndRotation(stickerPreview->Position(), stickerPreview->Rotation());
  slot.GetTransform().SetLocalScale(stickerPreview->LocalScale());
  // This changes the order among siblings, not the order in stickerPool_, so the ring's index
  // still finds the right slot.
  slot.GetTransform().SetSiblingIndex(static_cast<int>(stickerPool_.size()) - 1);  // The newest lies on top.
  slot.texture = stickerPreviewImage_->texture;
  slot.color = kStamped;
  stickerAmountCount_ = Wrapped(stickerAmountCount_ + 1, stickerPool_.size());
  onStamped.Raise();
}

void PhotoModeStickerController::DeleteSticker() {
  if (!stickerModeOn_ || stickerPool_.empty()) return;
  const int newest = Wrapped(stickerAmountCount_ - 1, stickerPool_.size());
  // The index steps back only if the slot held a sticker. After three stamps in a pool of three it
  // is 0, and three deletions clear slots 2, 1 and 0. A fourth finds slot 2 empty and leaves the
  // index at 0.
  if (std::exchange(stickerPool_[newest]->color, kEmpty) != kEmpty) stickerAmountCount_ = newest;
}

void PhotoModeStickerController::ChangeStickerSprite(int input) {
  if (!stickerModeOn_ || stickerSprites.empty()) return;
  // Any other input keeps the choice and merely redraws the gallery.
  if (input == 1 || input == -1)
    stickerSpriteCount_ = Wrapped(stickerSpriteCount_ + input, stickerSprites.size());
  UpdateStickerGallery();
}

void PhotoModeStickerController::FlipSticker(bool reset) {
  if (!stickerModeOn_) return;
  Vec3 scale = originalStickerScale_;
  // The current x is negated, so a second flip undoes the first. The y and z come from the
  // original scale either way.
  if (!reset) scale.x = -stickerPreview->LocalScale().x;
  stickerPreview->SetLocalScale(scale);
}

}  // namespace Scripts::PhotoMode
