#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button;
class RectTransform;
class ScrollView;
class Text;

/// The parts of a dropdown's open list. Its object covers the canvas, and a click on that closes the list.
class DropdownList : public Component, public PointerHandler {
 public:
  static void Describe(Type<DropdownList>& type);
  void OnPointerClick(const PointerEvent&) override { dismissed.Raise(); }

  Ref<RectTransform> panel;  ///< Anchored to the centre; its height is the most that it may have.
  Ref<ScrollView> view;
  Ref<Button> itemTemplate;  ///< An inactive child of the view's content, with a text below it.
  Event<> dismissed;
};

/// Chooses one of a list of texts.
class Dropdown : public Selectable {
 public:
  static void Describe(Type<Dropdown>& type);

  int GetValue() const { return value_; }
  /// Keeps it in range, and raises `onValueChanged` when that is a change.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void RefreshShownValue();

  bool IsOpen() const { return list_ != nullptr; }
  void Open();
  void Close();
  void OnPointerClick(const PointerEvent&) override { Open(); }
  void OnSubmit() override { Open(); }

  std::vector<std::string> options;
  std::function<std::string(const std::string&)> translate;  ///< Turns an option into what is shown, if set.
  Ref<Text> captionText;                                     ///< The list opens over its parent.
  Ref<DropdownList> listTemplate;
  Event<int> onValueChanged;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  std::string Shown(size_t index) const;
  std::vector<Button*> AddItems();
  void PlacePanel();

  int value_ = 0;
  Ref<DropdownList> list_;
  InputActionReference cancel_;  ///< Intercepted while the list is open.
  Ref<SceneObject> revealed_;
};

}  // namespace Engine
