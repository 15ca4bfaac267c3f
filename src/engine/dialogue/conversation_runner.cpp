/*
 * Plays the row of steps until a line, a menu or the end. Advance handles tests, jumps and scripts
 * silently and keeps its place in next_ between calls; Choose moves that place to the picked
 * response. Errors from scripts stop here: Fail logs them and sets failed_, after which GoTo
 * refuses to go back.
 */
#include "engine/dialogue/conversation_runner.h"

#include "engine/base/log.h"
#include "engine/dialogue/dialogue_scripts.h"

namespace Engine {
namespace {

constexpr int kMaxSilentSteps = 10000;

}  // namespace

ConversationRunner::ConversationRunner(const Conversation& conversation, DialogueScripts& scripts)
    : conversation_(conversation), scripts_(scripts), steps_(conversation.Steps()) {}

ConversationRunner::Wait ConversationRunner::Advance() {
  using enum DialogueStep::Kind;
  offers_.clear();
  for (int count = 1; next_ < steps_.size(); ++count) {
    // The index moves on before the step is played, so that a jump, or a script that calls
    // Abandon, has the last word on it.
    const DialogueStep& step = steps_[next_++];
    // The count starts anew with each call. At the 10000th step the run counts as failed, so the
    // next jump back ends it.
    if (count == kMaxSilentSteps) Fail(step, "it goes round without a line");
    switch (step.kind) {
      case Test:
        if (!Holds(step)) GoTo(step.target);
        break;
      case Run:
        this->Run(step, step.entry->script);
        break;
      case Say:
        line_ = &step;
        return Wait::Line;
      case Offer:
        if (Holds(step)) offers_.push_back(&step);
        break;
      case Ask:
        if (!offers_.empty()) return Wait::Responses;
        GoTo(step.target);
        break;
      case Jump:
        GoTo(step.target);
        break;
      case Stop:
        Abandon();
        break;
    }
  }
  return Wait::Finished;
}

std::string ConversationRunner::Text(const DialogueStep& step, std::string_view language) {
  const std::string& text = step.entry->text.In(language);
  try {
    return scripts_.Fill(text);
  } catch (const std::exception& failure) {
    Fail(step, failure.what());
    // The player sees the text with its braces rather than nothing.
    return text;
  }
}

void ConversationRunner::Run(const DialogueStep& step, const std::string& script) {
  try {
    if (!script.empty()) scripts_.Run(script);
  } catch (const std::exception& failure) {
    Fail(step, failure.what());
  }
}

bool ConversationRunner::Holds(const DialogueStep& step) {
  try {
    return step.entry->condition.empty() || scripts_.Holds(step.entry->condition);
  } catch (const std::exception& failure) {
    Fail(step, failure.what());
    return false;
  }
}

void ConversationRunner::GoTo(size_t target) {
  // After a failure at next_ 6, a target of 9 is taken but a target of 2 ends the conversation.
  // kNowhere is the largest index, so every real target lies before it and an abandoned run stays
  // abandoned.
  const bool mayNotGoBack = failed_ || next_ == kNowhere;
  next_ = mayNotGoBack && target < next_ ? kNowhere : target;
}

void ConversationRunner::Fail(const DialogueStep& step, std::string_view reason) {
  failed_ = true;
  LogError("Conversation \"{}\", entry {}: {}", conversation_.title, step.number, reason);
}

}  // namespace Engine
