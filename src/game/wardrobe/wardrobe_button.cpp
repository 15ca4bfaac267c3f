#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/wardrobe/wardrobe_menu.h"

namespace Scripts::Wardrobe {

/// On the button of one of the wardrobe's choices.
class WardrobeButton : public Component {
 public:
  static void Describe(Type<WardrobeButton>& type) {
    type.Field("wardrobeSelection", &WardrobeButton::wardrobeSelection)
        .Field("swatch", &WardrobeButton::swatch)
        .Operation("OpenColorPicker", &WardrobeButton::OpenColorPicker);
  }

  void OpenColorPicker() { WardrobeMenu::Instance()->OpenPickerWindow(wardrobeSelection); }

  General::WardrobeSelection wardrobeSelection = General::WardrobeSelection::None;
  Ref<Image> swatch;  ///< Shows the saved colour, if set.

 private:
  void OnLateFrame() override {
    if (swatch) swatch->color = WardrobeMenu::Instance()->SavedColor(wardrobeSelection);
  }
};

ENGINE_TYPE(WardrobeButton);

}  // namespace Scripts::Wardrobe
