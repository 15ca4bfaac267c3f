#pragma once

#include <string>
#include <vector>

#include "engine/dialogue/conversation.h"

namespace Engine {

class DialogueScripts;

/// Walks through one conversation. A failing script is logged and passed over; from then on the
/// conversation ends rather than goes back, so that it can't hold the player for ever.
class ConversationRunner {
 public:
  enum class Wait { Line, Responses, Finished };

  ConversationRunner(const Conversation& conversation, DialogueScripts& scripts);

  const Conversation& Source() const { return conversation_; }
  const std::vector<DialogueStep>& Steps() const { return steps_; }

  /// Plays on until something needs the player.
  Wait Advance();
  /// Makes it play nothing more, even when called from one of its own scripts.
  void Abandon() { next_ = kNowhere; }
  /// Sets the course for the next `Advance`.
  void Choose(size_t response) { next_ = offers_.at(response)->target; }

  /// The last line that was reached.
  const DialogueStep& Line() const { return *line_; }
  const std::vector<const DialogueStep*>& Offers() const { return offers_; }

  /// The step's text with its values filled in.
  std::string Text(const DialogueStep& step, std::string_view language);
  void Run(const DialogueStep& step, const std::string& script);

 private:
  static constexpr size_t kNowhere = static_cast<size_t>(-1);

  bool Holds(const DialogueStep& step);
  void GoTo(size_t target);
  void Fail(const DialogueStep& step, std::string_view reason);

  const Conversation& conversation_;
  DialogueScripts& scripts_;
  std::vector<DialogueStep> steps_;
  size_t next_ = 0;
  const DialogueStep* line_ = nullptr;
  std::vector<const DialogueStep*> offers_;
  bool failed_ = false;
};

}  // namespace Engine
