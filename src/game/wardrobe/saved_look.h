#pragma once

namespace Scripts::General {

/// The seven things that the player dresses.
enum class WardrobeSelection { None, Body, Leg, Joint, Web, Hat, HatColor1, HatColor2 };

}  // namespace Scripts::General

namespace Scripts::Wardrobe {

/// The saved index of a choice; `fallback` when there is none, or none within a palette of `count` entries.
int LoadChoice(General::WardrobeSelection choice, int fallback, int count);
void SaveChoice(General::WardrobeSelection choice, int index);
/// Saves the look that the spider starts with.
void ResetSavedLook();

}  // namespace Scripts::Wardrobe
