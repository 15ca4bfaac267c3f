/*
 * Shows and hides the wardrobe's stage together with the spider on it, which is switched
 * separately.
 */
#include "game/wardrobe/wardrobe_island.h"

#include "engine/scene/type.h"
#include "game/spider/spider_customization.h"

namespace Scripts::Wardrobe {

ENGINE_TYPE(WardrobeIsland);

void WardrobeIsland::Describe(Type<WardrobeIsland>& type) {
  type.Field("wardrobeIsland", &WardrobeIsland::wardrobeIsland)
      .Field("spiderCustomization", &WardrobeIsland::spiderCustomization)
      .Field("wardrobeCameraPosition", &WardrobeIsland::wardrobeCameraPosition)
      .Operation("ShowWardrobeIsland", &WardrobeIsland::ShowWardrobeIsland)
      .Operation("HideWardrobeIsland", &WardrobeIsland::HideWardrobeIsland);
}

void WardrobeIsland::ShowWardrobeIsland() {
  wardrobeIsland->SetActive(true);
  spiderCustomization->Owner().SetActive(true);
  // The indices are loaded on each showing and before `Refresh`, so that the refresh works from
  // the saved choices and not from what was last tried on.
  spiderCustomization->LoadDefaultIndices();
  spiderCustomization->Refresh();
}

void WardrobeIsland::HideWardrobeIsland() {
  // Either reference may be unset here, whereas `ShowWardrobeIsland` needs both.
  if (spiderCustomization) spiderCustomization->Owner().SetActive(false);
  if (wardrobeIsland) wardrobeIsland->SetActive(false);
}

}  // namespace Scripts::Wardrobe
