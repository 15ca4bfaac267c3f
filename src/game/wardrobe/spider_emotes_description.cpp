// What scenes set on `SpiderEmotes`, and what its clips call at their moments.

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/type.h"
#include "game/wardrobe/emote_assets.h"
#include "game/wardrobe/spider_emotes.h"

namespace Scripts::Emotes {

ENGINE_TYPE(SpiderEmotes);

// The strings are the names by which scenes and clips refer to these members, so they have to stay
// the same when a C++ name changes. Being a member, this function can also register the private
// handlers.
void SpiderEmotes::Describe(Type<SpiderEmotes>& type) {
  using Self = SpiderEmotes;
  // `PerformEmote` is overloaded, so a lambda picks the version with one argument, which plays
  // with sound and stops a walking character first.
  type.Field("emoteAnimator", &Self::emoteAnimator)
      .Field("idleEmotes", &Self::idleEmotes)
      .Field("emoteSoundRefs", &Self::emoteSoundRefs)
      .Field("heartParticleSystem", &Self::heartParticleSystem)
      .Field("cookieParticleSystem", &Self::cookieParticleSystem)
      .Field("confettiParticleSystem", &Self::confettiParticleSystem)
      .Field("sleepParticleSystem", &Self::sleepParticleSystem)
      .Field("coffeeParticleSystem", &Self::coffeeParticleSystem)
      .Field("OnEmoteFinished", &Self::OnEmoteFinished)
      .Operation("PerformEmote", [](Self& self, const std::string& emote) { self.PerformEmote(emote); })
      .Operation("PerformRandomIdleEmote", &Self::PerformRandomIdleEmote)
      .Operation("StopEmote", &Self::StopEmote)
      .Operation("SetWalkingState", &Self::SetWalkingState)
      .Operation("EmoteFinished", &Self::EmoteFinished);

  // Turns a particle system's field into an operation that plays it. The pointer to member is
  // captured by value, so the operation works after `Describe` has returned and finds the system
  // on whichever character it is called for. The field isn't checked first, so a character whose
  // clips call the operation needs it set.
  const auto effect = [](Ref<ParticleSystem> Self::*system) {
    return [system](Self& self) { (self.*system)->Play(); };
  };
  // Coffee is the one effect here that clips can also stop. `StopLastingEffects` ends it as well,
  // along with the sleep effect, when an emote is cut off; hearts, cookies and confetti are left
  // to run out.
  type.Operation("PlayHeartParticleSystem", effect(&Self::heartParticleSystem))
      .Operation("PlayCookieParticleSystem", effect(&Self::cookieParticleSystem))
      .Operation("PlayConfettiParticleSystem", effect(&Self::confettiParticleSystem))
      .Operation("PlaySleepParticleSystem", effect(&Self::sleepParticleSystem))
      .Operation("PlayCoffeeParticleSystem", effect(&Self::coffeeParticleSystem))
      .Operation("StopCoffeeParticleSystem", &Self::StopCoffeeParticleSystem);

  // The same for a sound's name. Going through `PlaySound` keeps these quiet during a silent
  // emote. The returned instance is dropped, so a sound registered this way can't be stopped later
  // by this class.
  const auto sound = [](std::string EmoteSoundRefs::*event) {
    return [event](Self& self) { self.PlaySound(event); };
  };
  // Operation and field names don't always match: the coffee sounds have fields that begin with
  // `sleepCoffee`. The snoring and the drinking at the end of the list have methods of their own
  // instead of `sound`, because their instances must be kept for the matching stop operations and
  // for `StopLastingEffects`. A new sound that has to end early needs the same treatment.
  type.Operation("PlayApplauseCheerSound", sound(&EmoteSoundRefs::applauseCheerSoundRef))
      .Operation("PlayApplauseClapSound", sound(&EmoteSoundRefs::applauseClapSoundRef))
      .Operation("PlayCelebrateRevealSound", sound(&EmoteSoundRefs::celebrateRevealSoundRef))
      .Operation("PlayCelebrateThrowSound", sound(&EmoteSoundRefs::celebrateThrowSoundRef))
      .Operation("PlayCelebratePartySound", sound(&EmoteSoundRefs::celebratePartySoundRef))
      .Operation("PlayCircleSound", sound(&EmoteSoundRefs::circleSoundRef))
      .Operation("PlayDabSound", sound(&EmoteSoundRefs::dabSoundRef))
      .Operation("PlayHeartSound", sound(&EmoteSoundRefs::heartSoundRef))
      .Operation("PlayHiSound", sound(&EmoteSoundRefs::hiSoundRef))
      .Operation("PlayKissSound", sound(&EmoteSoundRefs::kissSoundRef))
      .Operation("PlayNoSound", sound(&EmoteSoundRefs::noSoundRef))
      .Operation("PlayOmNomNomRevealSound", sound(&EmoteSoundRefs::omNomNomRevealSoundRef))
      .Operation("PlayOmNomNomEatSound", sound(&EmoteSoundRefs::omNomNomEatSoundRef))
      .Operation("PlayOmNomNomWipeSound", sound(&EmoteSoundRefs::omNomNomWipeSoundRef))
      .Operation("PlaySleepStretchSound", sound(&EmoteSoundRefs::sleepStretchSoundRef))
      .Operation("PlaySleepYawnSound", sound(&EmoteSoundRefs::sleepYawnSoundRef))
      .Operation("PlayCoffeeRevealSound", sound(&EmoteSoundRefs::sleepCoffeeRevealSoundRef))
      .Operation("PlayCoffeeBlowSound", sound(&EmoteSoundRefs::sleepCoffeeBlowSoundRef))
      .Operation("PlayCoffeeFinishSound", sound(&EmoteSoundRefs::sleepCoffeeFinishSoundRef))
      .Operation("PlayPointUpSound", sound(&EmoteSoundRefs::pointUpSoundRef))
      .Operation("PlayUpDownSound", sound(&EmoteSoundRefs::upDownSoundRef))
      .Operation("PlayVSound", sound(&EmoteSoundRefs::vSoundRef))
      .Operation("PlayWeWillRockYouStompSound", sound(&EmoteSoundRefs::weWillRockYouStompSoundRef))
      .Operation("PlayWeWillRockYouClapSound", sound(&EmoteSoundRefs::weWillRockYouClapSoundRef))
      .Operation("PlayYesSound", sound(&EmoteSoundRefs::yesSoundRef))
      .Operation("PlaySleepZzzSound", &Self::PlaySleepZzzSound)
      .Operation("StopSleepZzzSound", &Self::StopSleepZzzSound)
      .Operation("PlayCoffeeDrinkSound", &Self::PlayCoffeeDrinkSound)
      .Operation("StopCoffeeDrinkSound", &Self::StopCoffeeDrinkSound);
}

}  // namespace Scripts::Emotes
