/*
 * Turns a slider's number into an entry of a list: it shows the entry's title, raises its event
 * and colours the arrows by the slider's position. OnCreate fits the slider's range to the list
 * and then runs UpdateTextSlider once, so the current option's event is also raised at creation.
 */
#include "game/photo/text_slider.h"

#include "engine/dialogue/localized_text.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Scripts::PhotoMode {

ENGINE_TYPE(TextSlider);
ENGINE_TYPE(TextSliderOptions);

void TextSlider::Option::Describe(Type<Option>& type) {
  type.Field("optionTitle", &Option::optionTitle).Field("optionEvent", &Option::optionEvent);
}

void TextSlider::Describe(Type<TextSlider>& type) {
  type.Field("sliderText", &TextSlider::sliderText)
      .Field("leftArrow", &TextSlider::leftArrow)
      .Field("rightArrow", &TextSlider::rightArrow)
      .Field("inactiveColor", &TextSlider::inactiveColor)
      .Field("activeColor", &TextSlider::activeColor)
      .Field("options", &TextSlider::options)
      .Operation("UpdateTextSlider", &TextSlider::UpdateTextSlider);
}

void TextSliderOptions::Describe(Type<TextSliderOptions>& type) {
  type.Field("optionName", &TextSliderOptions::optionName)
      .Field("optionEvent", &TextSliderOptions::optionEvent);
}

void TextSlider::OnCreate() {
  slider_ = Owner().Get<Slider>();
  slider_->minValue = 0;
  // Converted before the subtraction: an empty list gives -1, where an unsigned size would wrap
  // round to a huge number.
  slider_->maxValue = static_cast<float>(options.size()) - 1;
  UpdateTextSlider(slider_->GetValue());
}

void TextSlider::UpdateTextSlider(float index) {
  // Written as a negation so that NaN is refused too. With three options, 2.9 passes and is cut to
  // 2, while 3 and -0.5 change nothing.
  if (!(index >= 0 && index < static_cast<float>(options.size()))) return;
  const Option& option = options[static_cast<size_t>(index)];
  if (auto* localized = sliderText->Owner().Get<LocalizedText>()) {
    localized->SetField(option.optionTitle);
  } else {
    sliderText->SetText(option.optionTitle);
  }
  option.optionEvent.Raise();

  // The arrows follow the slider's own value, not the index passed in. With three options, 0 dims
  // the left arrow, 2 dims the right one, and 1 dims neither.
  const bool atEnd = slider_->GetValue() == slider_->maxValue;
  const bool atStart = slider_->GetValue() == slider_->minValue && !atEnd;
  leftArrow->color = atStart ? inactiveColor : activeColor;
  rightArrow->color = atEnd ? inactiveColor : activeColor;
}

}  // namespace Scripts::PhotoMode
