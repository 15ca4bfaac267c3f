#pragma once

#include <string>
#include <vector>

#include "engine/dialogue/translations.h"

namespace Engine {

template <class T>
class Type;

/// One entry of a conversation. Whichever of its parts it has take effect in this order.
struct DialogueEntry {
  static void Describe(Type<DialogueEntry>& type);

  std::string label;
  std::string condition;  ///< A script expression. When it is false, only `otherwise` is played.
  std::string script;
  std::string speaker;  ///< An actor's name.
  Translations text;    ///< Script expressions in braces are replaced by their values.
  /// A menu for the player. Each response is offered by its `condition` and `text`, and then played.
  std::vector<DialogueEntry> responses;
  std::vector<DialogueEntry> entries;
  std::string jump;  ///< The label to go on at.
  bool stop = false;

  std::vector<DialogueEntry> otherwise;
};

/// A conversation's tree of entries, laid out in a row.
struct DialogueStep {
  enum class Kind {
    Test,   ///< Goes to `target` unless the condition holds.
    Run,    ///< Runs the script.
    Say,    ///< Shows the text, and waits.
    Offer,  ///< Adds a response that leads to `target`.
    Ask,    ///< Waits for one of the offered responses; without any it goes to `target`.
    Jump,
    Stop,
  };

  Kind kind;
  const DialogueEntry* entry;
  int number;  ///< The entry's place in reading order, from 1.
  size_t target = 0;
};

struct Conversation {
  static void Describe(Type<Conversation>& type);

  /// The steps point into `entries`. Throws for a jump to an unknown label and for a repeated label.
  std::vector<DialogueStep> Steps() const;

  std::string title;
  std::string conversant;  ///< The actor the player talks to; by default the first other one who speaks.
  std::vector<DialogueEntry> entries;
};

}  // namespace Engine
