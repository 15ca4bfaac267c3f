#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "game/core/script.h"

namespace Scripts::Emotes {

/// An emote as a wheel offers it.
class EmoteSO : public Asset {
 public:
  static void Describe(Type<EmoteSO>& type);

  std::string displayName;  ///< A field of the text tables.
  std::string emoteName;    ///< The animator's trigger; empty for a slot without an emote.
};

/// The sound events of all emotes.
class EmoteSoundRefs : public Asset {
 public:
  static void Describe(Type<EmoteSoundRefs>& type);

  std::string applauseCheerSoundRef;
  std::string applauseClapSoundRef;
  std::string celebrateRevealSoundRef;
  std::string celebrateThrowSoundRef;
  std::string celebratePartySoundRef;
  std::string circleSoundRef;
  std::string dabSoundRef;
  std::string heartSoundRef;
  std::string hiSoundRef;
  std::string kissSoundRef;
  std::string noSoundRef;
  std::string omNomNomRevealSoundRef;
  std::string omNomNomEatSoundRef;
  std::string omNomNomWipeSoundRef;
  std::string sleepStretchSoundRef;
  std::string sleepYawnSoundRef;
  std::string sleepZzzSoundRef;
  std::string sleepCoffeeRevealSoundRef;
  std::string sleepCoffeeBlowSoundRef;
  std::string sleepCoffeeDrinkSoundRef;
  std::string sleepCoffeeFinishSoundRef;
  std::string pointUpSoundRef;
  std::string upDownSoundRef;
  std::string vSoundRef;
  std::string weWillRockYouStompSoundRef;
  std::string weWillRockYouClapSoundRef;
  std::string yesSoundRef;
};

}  // namespace Scripts::Emotes
