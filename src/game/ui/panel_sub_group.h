/*
 * Declares a row of selectable panels and the group that holds the selection. A panel reports
 * pointer events through `panelGroup`; the group numbers the panels with `Setup` when it starts,
 * and calls `Select` and `Deselect` on them as the selection moves.
 */
#pragma once

#include <vector>

#include "engine/input/input_action.h"
#include "engine/ui/handlers.h"
#include "game/core/script.h"

namespace Engine {
class Image;
}

namespace Scripts {

class PanelSubGroup;

/// One of a row of panels.
class Panel : public Component, public HoverHandler, public PointerHandler {
 public:
  static void Describe(Type<Panel>& type);

  int Index() const { return index_; }
  // The index must stay equal to the panel's place in the group's `panels_`, since the group steps
  // to neighbours by adding or subtracting 1.
  void Setup(int newIndex) { index_ = newIndex; }
  void Select() { onPanelSelected.Raise(); }
  void Deselect() { onPanelDeselected.Raise(); }

  Ref<PanelSubGroup> panelGroup;
  Ref<Image> background;
  Event<> onPanelSelected, onPanelDeselected;

 private:
  void OnCreate() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  int index_ = 0;
};

/// A row of panels inside a page, of which one is selected.
class PanelSubGroup : public Component {
 public:
  static void Describe(Type<PanelSubGroup>& type);

  void OnPanelEnter(Panel& panel);
  // The reset skips the selected panel, which thus keeps its active colour.
  void OnPanelExit(Panel&) { ResetPanels(); }
  void OnPanelSelected(Panel& panel);
  // `at` checks the range, and a negative index becomes a huge one in the cast, so it is rejected
  // too.
  void SetActive(int index) { OnPanelSelected(*panels_.at(static_cast<size_t>(index))); }
  void ResetPanels();

  Color panelIdle, panelHover, panelActive;
  InputActionReference panelLeftInputAction, panelRightInputAction;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<Panel>> panels_;
  Ref<Panel> selectedPanel_;
};

}  // namespace Scripts
