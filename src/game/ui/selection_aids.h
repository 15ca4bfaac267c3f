#pragma once

#include <vector>

#include "engine/ui/handlers.h"
#include "game/core/script.h"

namespace Engine {
class Image;
class Selectable;
class Text;
}  // namespace Engine

namespace Scripts {

namespace UI {

/// Selects its control one frame after it becomes active.
class SelectOnEnable : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { StartSequence(SelectCoroutine()); }
  Sequence SelectCoroutine();

  Ref<Selectable> selectable_;
};

}  // namespace UI

/// Lets the selection follow the pointer, so that one control is lit at a time.
class SelectOnHover : public Component, public HoverHandler, public SelectionHandler {
 public:
  void Select();

 private:
  void OnStart() override;
  void OnPointerEnter(const PointerEvent&) override { Select(); }
  void OnDeselect() override;

  Ref<Selectable> selectable_;
};

/// Clears the selection when its control is hovered.
class AutoDeselect : public Component {
 public:
  void Deselect();

 private:
  void OnStart() override;
};

/// Recolours labels and pictures while its control is selected.
class ChangeTextOnSelect : public Component, public SelectionHandler {
 public:
  static void Describe(Type<ChangeTextOnSelect>& type);

  Color textActive, textIdle;
  std::vector<Ref<Text>> labels;
  std::vector<Ref<Image>> images;

 private:
  void OnEnable() override;
  void OnSelect() override { Paint(textActive); }
  void OnDeselect() override { Paint(textIdle); }
  void Paint(Color color);
};

}  // namespace Scripts
