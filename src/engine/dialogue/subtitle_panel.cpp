/*
 * Reveals a line by raising the number of visible letters in a `Text` that holds the whole line
 * from the start. Show, OnFrame and FinishTyping all go through ShowLetters, which keeps the
 * progress, the visible count and the done mark in step. A visible count of -1 means all letters
 * and so also marks the end of typing.
 */
#include "engine/dialogue/subtitle_panel.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace Engine {

ENGINE_TYPE(SubtitlePanel);

void SubtitlePanel::Describe(Type<SubtitlePanel>& type) {
  type.Field("subtitleText", &SubtitlePanel::subtitleText)
      .Field("portraitName", &SubtitlePanel::portraitName)
      .Field("nameplate", &SubtitlePanel::nameplate)
      .Field("doneMark", &SubtitlePanel::doneMark)
      .Field("lettersPerSecond", &SubtitlePanel::lettersPerSecond)
      .Property("IsTyping", &SubtitlePanel::IsTyping);
}

void SubtitlePanel::Show(const Subtitle& subtitle) {
  Owner().SetActive(true);
  // The text must be set first, because ShowLetters compares with its letter count. An empty text
  // is done immediately.
  SetContent(subtitle);
  ShowLetters(0);
}

void SubtitlePanel::Hide() { Owner().SetActive(false); }

void SubtitlePanel::SetContent(const Subtitle& subtitle) {
  subtitleText->SetText(subtitle.text);
  if (portraitName) portraitName->SetText(subtitle.speakerName);
  if (nameplate) nameplate->SetActive(subtitle.speaker != nullptr);
}

bool SubtitlePanel::IsTyping() const { return IsRunning() && subtitleText->visibleLetters >= 0; }

void SubtitlePanel::FinishTyping() { ShowLetters(static_cast<float>(subtitleText->LetterCount())); }

void SubtitlePanel::OnFrame() {
  // The fraction has to be kept: 48 letters per second at 60 frames are 0.8 a frame, so 0.8, 1.6
  // and 2.4 show 0, 1 and 2 letters, where a whole-number counter would stay at 0.
  if (IsTyping()) ShowLetters(typed_ + lettersPerSecond * Time::UnscaledDelta());
}

void SubtitlePanel::ShowLetters(float count) {
  typed_ = count;
  const bool done = count >= static_cast<float>(subtitleText->LetterCount());
  subtitleText->visibleLetters = done ? -1 : static_cast<int>(count);
  if (doneMark) doneMark->SetActive(done);
}

}  // namespace Engine
