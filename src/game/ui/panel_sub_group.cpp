/*
 * Colours a row of panels as idle, hovered or active, and moves the selection by pointer or by the
 * left and right input actions. Panels forward their pointer events to the group, and the input
 * actions end in the same `OnPanelSelected` as a click, so both routes raise the same events. The
 * group alone holds the selection.
 */
#include "game/ui/panel_sub_group.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace Scripts {

ENGINE_TYPE(Panel);
ENGINE_TYPE(PanelSubGroup);

void Panel::Describe(Type<Panel>& type) {
  type.Field("panelGroup", &Panel::panelGroup)
      .Field("onPanelSelected", &Panel::onPanelSelected)
      .Field("onPanelDeselected", &Panel::onPanelDeselected)
      .Property("Index", &Panel::Index)
      .Operation("Select", &Panel::Select)
      .Operation("Deselect", &Panel::Deselect);
}

void Panel::OnCreate() { background = Owner().Get<Image>(); }
void Panel::OnPointerEnter(const PointerEvent&) { panelGroup->OnPanelEnter(*this); }
void Panel::OnPointerClick(const PointerEvent&) { panelGroup->OnPanelSelected(*this); }
void Panel::OnPointerExit(const PointerEvent&) { panelGroup->OnPanelExit(*this); }

void PanelSubGroup::Describe(Type<PanelSubGroup>& type) {
  type.Field("panelIdle", &PanelSubGroup::panelIdle)
      .Field("panelHover", &PanelSubGroup::panelHover)
      .Field("panelActive", &PanelSubGroup::panelActive)
      .Field("panelLeftInputAction", &PanelSubGroup::panelLeftInputAction)
      .Field("panelRightInputAction", &PanelSubGroup::panelRightInputAction)
      .Property("SelectedPanel", &PanelSubGroup::selectedPanel_)
      .Operation("SetActive", &PanelSubGroup::SetActive);
}

void PanelSubGroup::OnStart() {
  for (Panel* panel : Owner().GetAllInChildren<Panel>()) {
    // The size is read before the panel is appended, so the index equals its place in `panels_`: 0
    // for the first, 1 for the second.
    panel->Setup(static_cast<int>(panels_.size()));
    panels_.emplace_back(panel);
  }
  // Nothing is selected yet, so this paints every panel idle. The first one is then coloured
  // without raising `onPanelSelected`.
  ResetPanels();
  selectedPanel_ = panels_.at(0);
  selectedPanel_->background->color = panelActive;
}

void PanelSubGroup::OnFrame() {
  if (panelLeftInputAction.WasPerformedThisFrame() && selectedPanel_->Index() > 0) {
    SetActive(selectedPanel_->Index() - 1);
  }
  // The index is read afresh, so both actions in one frame step left and then right. With 4
  // panels, index 3 is the last and stays put.
  if (panelRightInputAction.WasPerformedThisFrame() && selectedPanel_->Index() < std::ssize(panels_) - 1) {
    SetActive(selectedPanel_->Index() + 1);
  }
}

void PanelSubGroup::OnPanelEnter(Panel& panel) {
  ResetPanels();
  if (&panel != selectedPanel_.Get()) panel.background->color = panelHover;
}

void PanelSubGroup::OnPanelSelected(Panel& panel) {
  if (selectedPanel_) selectedPanel_->Deselect();
  selectedPanel_ = panel;
  panel.Select();
  // Needs `selectedPanel_` to be the new panel already, or the former one would keep its active
  // colour.
  ResetPanels();
  panel.background->color = panelActive;
}

void PanelSubGroup::ResetPanels() {
  for (const Ref<Panel>& panel : panels_) {
    if (panel.Get() != selectedPanel_.Get()) panel->background->color = panelIdle;
  }
}

}  // namespace Scripts
