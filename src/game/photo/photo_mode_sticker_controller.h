#pragma once

#include "game/core/script.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Texture;
}  // namespace Engine

namespace Scripts::PhotoMode {

class InfoBarController;

/// Stamps stickers onto the picture, into a ring of slots that reuses the oldest. Lengths are in the canvas's
/// units, and speeds in real time.
class PhotoModeStickerController : public Component {
 public:
  static void Describe(Type<PhotoModeStickerController>& type);

  void ToggleStickerMode(bool status);
  bool IsActive() const { return stickerModeOn_; }
  void UpdateStickerGallery();
  void ResetStickers();

  // These do nothing outside the sticker mode.
  void MoveStickers(Vec2 axis);
  /// Positive is clockwise.
  void RotateStickers(float dir);
  void ScaleStickers(float dir);
  void StampSticker();
  /// The newest.
  void DeleteSticker();
  /// 1 chooses the next sticker, -1 the previous.
  void ChangeStickerSprite(int input);
  void FlipSticker(bool reset);

  Ref<InfoBarController> infoBarController;
  Ref<Transform> stickerOverlay;  ///< The images below it are the slots.
  Ref<CanvasGroup> stickerCanvas;
  Ref<CanvasGroup> stickerCursor;
  Ref<Transform> stickerPreview;  ///< A child of the cursor.
  Ref<Image> prevSticker, currentSticker, nextSticker;
  Ref<Button> stickerActivateButton;
  float stickerCursorSpeed = 0;
  float stickerRotateSpeed = 0;
  float stickerScaleSpeed = 0;
  std::vector<std::shared_ptr<Texture>> stickerSprites;
  Event<> onStamped;

 private:
  void OnCreate() override;

  Ref<RectTransform> stickerCursorRect_, stickerPreviewRect_;
  Ref<Image> stickerPreviewImage_;
  std::vector<Ref<Image>> stickerPool_;
  int stickerAmountCount_ = 0;  ///< The slot of the next stamp.
  int stickerSpriteCount_ = 0;  ///< The chosen sticker.
  Vec3 originalStickerScale_{1};
  Vec2 originalCursorSize_{0}, originalPreviewSize_{0};
  bool stickerModeOn_ = false;
};

}  // namespace Scripts::PhotoMode
