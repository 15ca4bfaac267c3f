#pragma once

#include <array>
#include <string>

#include "engine/input/input_action.h"
#include "game/core/singleton.h"

namespace Engine {
class SoundEmitter;
}

namespace Scripts::Emotes {

class EmoteWheel;

/// Opens an emote wheel while its button is held, and has the player perform the choice on its release.
class EmoteController : public Singletons::Singleton<EmoteController> {
 public:
  static void Describe(Type<EmoteController>& type);

  /// Empty while none is open.
  Ref<EmoteWheel> OpenEmoteWheel() const { return openEmoteWheel_; }
  void PerformEmoteFromWheel(const std::string& emoteName, bool playSound);
  void PerformEmoteAll(const std::string& emoteName, bool playSound, bool stopCurrentEmote);
  void CancelEmote();
  /// Plays the sound of an empty slot.
  void InvalidEmote();
  /// For an emote that the player can't perform: the sound of an empty slot, and a wheel's choice gives the
  /// controls back.
  void RefuseEmote();
  /// Confirms the selection of the open wheel.
  void SelectEmote();
  void ShowEmoteCancelArea(bool value) { emoteCancelArea->SetActive(value); }
  void MobileEmote(bool value);
  /// From wheel 1 to wheel 2, or back.
  void MobileSwitchEmoteWheel(bool value);

  Ref<EmoteWheel> emoteWheel1, emoteWheel2, emoteWheel3, emoteWheel4;  ///< The last two may be left out.
  Ref<SceneObject> emoteCancelArea;
  Ref<SceneObject> switchEmoteWheelMobile;
  Ref<SceneObject> switchEmoteWheelMobileButton;
  InputActionReference emoteWheel1InputAction, emoteWheel2InputAction;
  InputActionReference emoteWheel3InputAction, emoteWheel4InputAction;
  InputActionReference mousePositionInputAction;
  InputActionReference selectEmoteInputAction;
  Ref<SoundEmitter> invalidEmoteSound;
  Event<> onEmotePerformed;

 private:
  static constexpr size_t kWheelCount = 4;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnEmote1(const InputContext& context) { OnWheelButton(0, context); }
  void OnEmote2(const InputContext& context) { OnWheelButton(1, context); }
  void OnEmote3(const InputContext& context) { OnWheelButton(2, context); }
  void OnEmote4(const InputContext& context) { OnWheelButton(3, context); }
  void OnWheelButton(size_t wheel, const InputContext& context);
  void OnMousePosition(const InputContext& context);
  void OnSelectEmote(const InputContext&) { SelectEmote(); }

  std::array<EmoteWheel*, kWheelCount> Wheels() const;
  void Open(EmoteWheel& wheel);
  void CloseAll();

  Ref<EmoteWheel> openEmoteWheel_;
  std::array<bool, kWheelCount> held_{};
};

}  // namespace Scripts::Emotes
