/*
 * Runs a row of tab headers: it colours them, moves the selection by click or input action, and
 * shows only a window of neighbouring tabs. Clicks and input actions both end in `OnTabSelected`,
 * which raises the events, repaints the row and passes the new place to `panelGroup` so that the
 * matching page appears. Places are sibling indices but are also used to index `tabButtons_`, so
 * the tabs must be the group's direct children, in the same order and without other objects among
 * them.
 */
#include "game/ui/tab_group.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/panel_group.h"

namespace Scripts {

ENGINE_TYPE(TabButton);
ENGINE_TYPE(TabGroup);

void TabButton::Describe(Type<TabButton>& type) {
  type.Field("tabGroup", &TabButton::tabGroup)
      .Field("text", &TabButton::text)
      .Field("onTabSelected", &TabButton::onTabSelected)
      .Field("onTabDeselected", &TabButton::onTabDeselected)
      .Operation("Select", &TabButton::Select)
      .Operation("Deselect", &TabButton::Deselect);
}

void TabButton::OnCreate() { background = Owner().Get<Image>(); }
void TabButton::OnPointerEnter(const PointerEvent&) { tabGroup->OnTabEnter(*this); }
void TabButton::OnPointerClick(const PointerEvent&) { tabGroup->OnTabSelected(*this, true); }
void TabButton::OnPointerExit(const PointerEvent&) { tabGroup->OnTabExit(*this); }

void TabGroup::Describe(Type<TabGroup>& type) {
  type.Field("tabIdle", &TabGroup::tabIdle)
      .Field("tabHover", &TabGroup::tabHover)
      .Field("tabActive", &TabGroup::tabActive)
      .Field("textActive", &TabGroup::textActive)
      .Field("textIdle", &TabGroup::textIdle)
      .Field("tabLeftInputAction", &TabGroup::tabLeftInputAction)
      .Field("tabRightInputAction", &TabGroup::tabRightInputAction)
      .Field("start", &TabGroup::start)
      .Field("length", &TabGroup::length)
      .Field("panelGroup", &TabGroup::panelGroup)
      .Operation("SetActive", &TabGroup::SetActive)
      .Operation("SetHome", &TabGroup::SetHome)
      .Operation("GetActiveTabIndex", &TabGroup::GetActiveTabIndex);
}

void TabGroup::OnStart() {
  for (TabButton* tab : Owner().GetAllInChildren<TabButton>()) tabButtons_.emplace_back(tab);
  // Needs the list filled above. The first page is set without an animation.
  SetHome(false);
}

void TabGroup::SetHome(bool playAnimation) {
  ActivateTabs(start, length);
  // An empty row selects nothing, and `OnFrame` then returns early.
  if (!tabButtons_.empty()) OnTabSelected(*tabButtons_.front(), playAnimation);
}

void TabGroup::OnFrame() {
  if (!selectedTab_) return;
  const int place = SelectedPlace();
  if (tabLeftInputAction.WasPerformedThisFrame()) {
    // At the left edge of the window, it slides by one before the selection moves, so the tab
    // about to be selected is visible. With `start` 1 and place 1, `start` becomes 0.
    if (place <= start && start > 0) ActivateTabs(--start, length);
    if (place > 0) SetActive(place - 1);
  }
  if (tabRightInputAction.WasPerformedThisFrame()) {
    // With `length` 3 and `start` 0, places 0 to 3 show. From place 3 in a row of 6, 4 < 6 holds,
    // so `start` becomes 1 and places 1 to 4 show. At `start` 2 the window has reached the end and
    // stays.
    if (place >= start + length && start + length + 1 < std::ssize(tabButtons_))
      ActivateTabs(++start, length);
    // The place is read again, because a left step in the same frame may have changed the
    // selection.
    if (place < std::ssize(GetTransform().Children()) - 1) SetActive(SelectedPlace() + 1);
  }
}

void TabGroup::OnTabEnter(TabButton& button) {
  ResetTabs();
  if (&button != selectedTab_.Get()) button.background->color = tabHover;
}

void TabGroup::OnTabSelected(TabButton& button, bool playAnimation) {
  // Selecting the current tab again raises its deselected and then its selected event.
  if (selectedTab_) selectedTab_->Deselect();
  selectedTab_ = button;
  button.Select();
  // Runs after `selectedTab_` changes, so the former tab is painted idle; the new one is skipped
  // and coloured below.
  ResetTabs();
  button.background->color = tabActive;
  button.text->color = textActive;
  if (panelGroup) panelGroup->SetPageIndex(SelectedPlace(), playAnimation);
}

void TabGroup::SetActive(int index) { OnTabSelected(*tabButtons_.at(static_cast<size_t>(index)), true); }

void TabGroup::ActivateTabs(int first, int further) {
  int index = 0;
  for (const Ref<TabButton>& tab : tabButtons_) {
    // Both ends are included, so `first` 0 and `further` 3 show four tabs.
    tab->Owner().SetActive(index >= first && index <= first + further);
    ++index;
  }
}

void TabGroup::ResetTabs() {
  for (const Ref<TabButton>& tab : tabButtons_) {
    if (tab.Get() == selectedTab_.Get()) continue;
    tab->background->color = tabIdle;
    tab->text->color = textIdle;
  }
}

int TabGroup::GetActiveTabIndex() const {
  // Searches by pointer, so the result is the place in `tabButtons_` and does not rely on sibling
  // order.
  const auto found = std::ranges::find(tabButtons_, selectedTab_.Get(), &Ref<TabButton>::Get);
  return found == tabButtons_.end() ? -1 : static_cast<int>(found - tabButtons_.begin());
}

}  // namespace Scripts
