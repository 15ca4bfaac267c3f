/*
 * Keeps the player's wardrobe choices in the save store as palette indices, each under a fixed
 * key.
 */
#include "game/wardrobe/saved_look.h"

#include <array>

#include "engine/scene/world.h"
#include "engine/storage/stores.h"

namespace Scripts::Wardrobe {
namespace {

using General::WardrobeSelection;

// The keys stand in the order of the enum, whose `None` is 0, hence the - 1: `Hat` is 5 and takes
// entry 4. `None` wraps around to a huge index, and `at` throws. Changing a key cuts it off from
// values already saved.
std::string_view KeyOf(WardrobeSelection choice) {
  constexpr std::array kKeys = {"BodyColor", "LegColor",  "JointColor", "WebColor",
                                "Hat",       "HatColor1", "HatColor2"};
  return kKeys.at(static_cast<size_t>(choice) - 1);
}

Engine::SaveStore& Saves() { return Engine::World::Current().Get<Engine::SaveStore>(); }

}  // namespace

int LoadChoice(WardrobeSelection choice, int fallback, int count) {
  return Saves().Load(KeyOf(choice), fallback, 0, count - 1);
}

void SaveChoice(WardrobeSelection choice, int index) { Saves().Save(KeyOf(choice), index); }

void ResetSavedLook() {
  using enum WardrobeSelection;
  // Body and legs start at palette index 3, everything else at 0.
  for (const WardrobeSelection choice : {Body, Leg}) SaveChoice(choice, 3);
  for (const WardrobeSelection choice : {Joint, Web, HatColor1, HatColor2, Hat}) SaveChoice(choice, 0);
}

}  // namespace Scripts::Wardrobe
