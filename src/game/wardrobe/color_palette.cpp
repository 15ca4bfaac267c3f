/*
 * Derives a list of colours from a list of materials, when the asset loads and whenever
 * UpdateColors is called.
 */
#include "game/wardrobe/color_palette.h"

#include "engine/render/material.h"
#include "engine/scene/type.h"

namespace Scripts::Wardrobe {

ENGINE_TYPE(ColorPaletteSO);

void ColorPaletteSO::Describe(Type<ColorPaletteSO>& type) {
  type.Field("displayName", &ColorPaletteSO::displayName)
      .Field("materials", &ColorPaletteSO::materials)
      .Property("colors", &ColorPaletteSO::colors)
      .Operation("UpdateColors", &ColorPaletteSO::UpdateColors);
}

void ColorPaletteSO::UpdateColors() {
  // Cleared first, so a repeated call rebuilds the list instead of adding every colour twice.
  colors.clear();
  for (const auto& material : materials) {
    if (material) colors.push_back(material->MainColor());
  }
}

}  // namespace Scripts::Wardrobe
