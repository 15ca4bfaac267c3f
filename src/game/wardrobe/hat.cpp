/*
 * Copies hat templates onto a mount and paints material slots from a colour palette. The two
 * colour indices are the shared state: `Step` moves one and refreshes the colour stored beside it,
 * then `SetHatColor` stores the index and repaints the renderers from both. The `Describe`
 * functions expose the fields and operations by name.
 */
#include "game/wardrobe/hat.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "game/wardrobe/color_palette.h"

namespace Scripts {

ENGINE_TYPE(Hat);

void Hat::Describe(Type<Hat>& type) {
  type.Field("displayName", &Hat::displayName)
      .Field("meshRenderers", &Hat::meshRenderers)
      .Field("colorPalette", &Hat::colorPalette)
      .Field("numberOfColors", &Hat::numberOfColors)
      .Field("defaultColor1Index", &Hat::defaultColor1Index)
      .Field("defaultColor1", &Hat::defaultColor1)
      .Field("defaultColor2Index", &Hat::defaultColor2Index)
      .Field("defaultColor2", &Hat::defaultColor2)
      .Operation("SetHatColor", &Hat::SetHatColor)
      .Operation("NextColor1", &Hat::NextColor1)
      .Operation("PreviousColor1", &Hat::PreviousColor1)
      .Operation("NextColor2", &Hat::NextColor2)
      .Operation("PreviousColor2", &Hat::PreviousColor2);
}

// The template is const and stays as it is. The returned hat is the copy's own component, so
// colours set on it are stored in the copy.
Hat& Hat::PutOn(Transform& mount) const {
  SceneObject& copy = Instantiate(Owner(), &mount);
  copy.SetActive(true);
  return *copy.Get<Hat>();
}

void Hat::SetHatColor(int index, int colorIndex) {
  // Returns before the index is stored, so on a hat without renderers or colours this call changes
  // nothing.
  if (meshRenderers.empty() || numberOfColors <= 0) return;
  (index == 0 ? defaultColor1Index : defaultColor2Index) = colorIndex;
  for (const Ref<MeshRenderer>& renderer : meshRenderers) {
    auto& materials = renderer->materials;
    // Both slots are repainted whichever index changed. With `numberOfColors` 1, or a renderer
    // with a single material, slot 1 keeps its material.
    if (!materials.empty()) materials[0] = colorPalette->MaterialAt(defaultColor1Index);
    if (numberOfColors >= 2 && materials.size() >= 2)
      materials[1] = colorPalette->MaterialAt(defaultColor2Index);
  }
}

void Hat::Step(int index, int by) {
  int& colorIndex = index == 0 ? defaultColor1Index : defaultColor2Index;
  // `colorIndex` is a reference, so the hat's own index has already moved before `SetHatColor`
  // runs.
  colorIndex = Wardrobe::Cycled(colorIndex, by, colorPalette->Count());
  (index == 0 ? defaultColor1 : defaultColor2) = colorPalette->ColorAt(colorIndex);
  SetHatColor(index, colorIndex);
}

void HatListEntry::Describe(Type<HatListEntry>& type) {
  type.Field("hat", &HatListEntry::hat).Field("hatButton", &HatListEntry::hatButton);
}

namespace Wardrobe {

ENGINE_TYPE(HatPaletteSO);

void HatPaletteSO::Describe(Type<HatPaletteSO>& type) {
  type.Field("displayName", &HatPaletteSO::displayName).Field("hatList", &HatPaletteSO::hatList);
}

}  // namespace Wardrobe
}  // namespace Scripts
