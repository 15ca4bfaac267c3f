#pragma once

#include <string>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/ui/selectable.h"
#include "game/core/script.h"
#include "game/settings/setting_types.h"

namespace Engine {
class Text;
}

namespace Scripts {

/// Steps through the choices of a setting with left and right.
class ScrollableButton : public Selectable {
 public:
  static void Describe(Type<ScrollableButton>& type);

  /// For the arrows: selects it, and steps by -1 or 1.
  void ChangeIndex(int val);
  void UpdateTextField();

  Ref<SceneObject> leftArrow, rightArrow;
  Ref<Text> textField;
  InputActionReference navLeft, navRight;
  General::DefaultSettingType settingType = General::DefaultSettingType::None;
  Event<int> onValueChanged;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void Step(int step);
  int LastIndex() const { return static_cast<int>(fields_.size()) - 1; }

  std::vector<std::string> fields_;
  int currIndex_ = 0;
};

}  // namespace Scripts
