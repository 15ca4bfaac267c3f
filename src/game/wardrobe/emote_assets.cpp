/*
 * Makes the fields of two assets known to the type system by name. Both assets are plain strings
 * without behaviour: one describes an entry of an emote wheel, the other gathers the sounds that
 * emotes refer to.
 */
#include "game/wardrobe/emote_assets.h"

#include "engine/scene/type.h"

namespace Scripts::Emotes {

ENGINE_TYPE(EmoteSO);
ENGINE_TYPE(EmoteSoundRefs);

// EmoteWheel labels a slice by displayName and hands emoteName to the controller when the slice is
// chosen. An empty emoteName gets the invalid sound and a cancel instead.
void EmoteSO::Describe(Type<EmoteSO>& type) {
  type.Field("displayName", &EmoteSO::displayName).Field("emoteName", &EmoteSO::emoteName);
}

// The compiler checks the member pointers but not the strings beside them, so a renamed or added
// field needs its entry here changed by hand. An emote with several moments has a field for each,
// such as the reveal, throw and party of celebrate, so each can be given its own sound.
void EmoteSoundRefs::Describe(Type<EmoteSoundRefs>& type) {
  type.Field("applauseCheerSoundRef", &EmoteSoundRefs::applauseCheerSoundRef)
      .Field("applauseClapSoundRef", &EmoteSoundRefs::applauseClapSoundRef)
      .Field("celebrateRevealSoundRef", &EmoteSoundRefs::celebrateRevealSoundRef)
      .Field("celebrateThrowSoundRef", &EmoteSoundRefs::celebrateThrowSoundRef)
      .Field("celebratePartySoundRef", &EmoteSoundRefs::celebratePartySoundRef)
      .Field("circleSoundRef", &EmoteSoundRefs::circleSoundRef)
      .Field("dabSoundRef", &EmoteSoundRefs::dabSoundRef)
      .Field("heartSoundRef", &EmoteSoundRefs::heartSoundRef)
      .Field("hiSoundRef", &EmoteSoundRefs::hiSoundRef)
      .Field("kissSoundRef", &EmoteSoundRefs::kissSoundRef)
      .Field("noSoundRef", &EmoteSoundRefs::noSoundRef)
      .Field("omNomNomRevealSoundRef", &EmoteSoundRefs::omNomNomRevealSoundRef)
      .Field("omNomNomEatSoundRef", &EmoteSoundRefs::omNomNomEatSoundRef)
      .Field("omNomNomWipeSoundRef", &EmoteSoundRefs::omNomNomWipeSoundRef)
      .Field("sleepStretchSoundRef", &EmoteSoundRefs::sleepStretchSoundRef)
      .Field("sleepYawnSoundRef", &EmoteSoundRefs::sleepYawnSoundRef)
      .Field("sleepZzzSoundRef", &EmoteSoundRefs::sleepZzzSoundRef)
      .Field("sleepCoffeeRevealSoundRef", &EmoteSoundRefs::sleepCoffeeRevealSoundRef)
      .Field("sleepCoffeeBlowSoundRef", &EmoteSoundRefs::sleepCoffeeBlowSoundRef)
      .Field("sleepCoffeeDrinkSoundRef", &EmoteSoundRefs::sleepCoffeeDrinkSoundRef)
      .Field("sleepCoffeeFinishSoundRef", &EmoteSoundRefs::sleepCoffeeFinishSoundRef)
      .Field("pointUpSoundRef", &EmoteSoundRefs::pointUpSoundRef)
      .Field("upDownSoundRef", &EmoteSoundRefs::upDownSoundRef)
      .Field("vSoundRef", &EmoteSoundRefs::vSoundRef)
      .Field("weWillRockYouStompSoundRef", &EmoteSoundRefs::weWillRockYouStompSoundRef)
      .Field("weWillRockYouClapSoundRef", &EmoteSoundRefs::weWillRockYouClapSoundRef)
      .Field("yesSoundRef", &EmoteSoundRefs::yesSoundRef);
}

}  // namespace Scripts::Emotes
