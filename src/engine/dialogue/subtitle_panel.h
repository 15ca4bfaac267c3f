#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Text;
struct Subtitle;

/// Types a line of a conversation out, in real time. Its object is active while it shows one.
class SubtitlePanel : public Component {
 public:
  static void Describe(Type<SubtitlePanel>& type);

  void Show(const Subtitle& subtitle);
  void Hide();
  /// Fills the labels. An override calls this first.
  virtual void SetContent(const Subtitle& subtitle);

  bool IsTyping() const;
  void FinishTyping();

  Ref<Text> subtitleText;
  Ref<Text> portraitName;      ///< Optional.
  Ref<SceneObject> nameplate;  ///< Optional; hidden for a line without a speaker.
  Ref<SceneObject> doneMark;   ///< Optional; active once the line is typed.
  float lettersPerSecond = 48;

 protected:
  void OnFrame() override;

 private:
  void ShowLetters(float count);

  float typed_ = 0;  ///< Letters.
};

}  // namespace Engine
