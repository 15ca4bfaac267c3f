#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "game/core/script.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Scripts::Emotes {

class EmoteSO;

struct EmoteSlice {
  void SetBackgroundImageColor(Color color);

  Ref<Image> backgroundImage;
  Ref<Text> emoteDisplayText;
};

/// A ring of eight emotes around the middle of the screen. Slice 0 is on the right, and they count
/// counter-clockwise.
class EmoteWheel : public Component {
 public:
  static constexpr int kSliceCount = 8;

  static void Describe(Type<EmoteWheel>& type);

  void OpenEmoteWheel();
  /// Leaves the game's state alone.
  void CloseEmoteWheel();
  void CloseEmoteWheelAndExecuteEmote();
  /// Performs the slice at this place on the screen.
  void MobileExecuteEmote(Vec2 position);
  /// Pixels from the bottom left for a mouse, the deflection for a stick.
  Vec2 MousePosition() const { return mousePosition_; }
  void SetMousePosition(Vec2 value) { mousePosition_ = value; }

  Color baseColor;
  Color hoverColor;
  Ref<Transform> sliceContainer;
  Ref<SceneObject> mobileTouchArea;
  Ref<SceneObject> emoteSlicePrefab;
  std::vector<std::shared_ptr<EmoteSO>> emotes;
  float minMouseDistanceToSelect = 0;  ///< In halves of the screen's height.
  float maxMouseDistanceToSelect = 0;
  float minStickDistanceToSelect = 0.5f;

 private:
  void OnStart() override;
  void OnFrame() override;

  EmoteSlice BuildSlice(int number);
  void SetOpen(bool open);
  void UpdateSelection();
  void SelectAtPointer(Vec2 position);

  bool isOpen_ = false;
  std::array<EmoteSlice, kSliceCount> emoteSlices_;
  int selection_ = -1;
  Vec2 mousePosition_{0};
};

}  // namespace Scripts::Emotes
