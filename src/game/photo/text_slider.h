#pragma once

#include "engine/base/color.h"
#include "engine/scene/asset.h"
#include "game/core/script.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Scripts::PhotoMode {

/// Makes the slider on its object a chooser of named options.
class TextSlider : public Component {
 public:
  struct Option {
    static void Describe(Type<Option>& type);

    std::string optionTitle = "Option Title";  ///< Translated when the label has a `LocalizedText`.
    Event<> optionEvent;
  };

  static void Describe(Type<TextSlider>& type);

  /// Shows that option, and raises its event.
  void UpdateTextSlider(float index);

  Ref<Text> sliderText;
  Ref<Image> leftArrow, rightArrow;
  Color inactiveColor{0.427451f, 0.427451f, 0.427451f};  ///< Of an arrow at its end of the range.
  Color activeColor;
  std::vector<Option> options;

 private:
  void OnCreate() override;

  Ref<Slider> slider_;
};

/// An option as data, for content that lists them apart from their slider.
class TextSliderOptions : public Asset {
 public:
  static void Describe(Type<TextSliderOptions>& type);

  std::string optionName;
  std::string optionEvent;
};

}  // namespace Scripts::PhotoMode
