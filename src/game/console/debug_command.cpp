/*
 * Turns a typed line into a call of at most one command. `RunCommandLine` goes through the
 * commands in list order, and for each id found in the line tries six parameter lists with
 * `Offer`. That casts the command to exactly this signature and compares the number of words.
 * `Words` is passed by value, so each try reads from the start of the line.
 */
#include "game/console/debug_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

namespace Scripts {
namespace {

/// The words of a line, read one after the other. Every space ends one, so a word may be empty.
class Words {
 public:
  Words(std::string_view line, char decimalSeparator) : rest_(line), decimalSeparator_(decimalSeparator) {}

  size_t Count() const { return std::ranges::count(rest_, ' ') + 1; }

  std::string Next() {
    const size_t end = std::min(rest_.find(' '), rest_.size());
    std::string word(rest_.substr(0, end));
    // After the last word `end + 1` would pass the end of the text, so the cut is limited.
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return word;
  }

  bool Read(std::string& text) {
    text = Next();
    return true;
  }

  template <class Number>
  bool Read(Number& number) {
    std::string word = Next();
    std::ranges::replace(word, decimalSeparator_, '.');
    // `from_chars` takes no leading plus. "+5" becomes "5", while "+-5" stays as it is and is
    // refused.
    if (word.starts_with('+') && !word.starts_with("+-")) word.erase(0, 1);
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number);
  }

 private:
  std::string_view rest_;
  char decimalSeparator_;
};

/// Whether the candidate takes these arguments, and the line has as many. If so, the search is over.
template <class... Args>
bool Offer(const DebugCommandBase& candidate, Words words) {
  const auto* command = dynamic_cast<const DebugCommand<Args...>*>(&candidate);
  // "add_coins 5" has one space, so two words: the id and one argument.
  if (!command || words.Count() != sizeof...(Args) + 1) return false;
  words.Next();
  std::tuple<Args...> arguments;
  std::apply(
      [&](Args&... values) {
        // Reading stops at the first malformed word. The search ends all the same, without a call.
        if ((words.Read(values) && ...)) command->Invoke(values...);
      },
      arguments);
  return true;
}

}  // namespace

void RunCommandLine(std::string_view line, const DebugCommands& commands, char decimalSeparator) {
  const Words words(line, decimalSeparator);
  for (const auto& command : commands) {
    if (line.find(command->CommandId()) == std::string_view::npos) continue;
    if (Offer<>(*command, words) || Offer<int>(*command, words) || Offer<float>(*command, words) ||
        Offer<std::string>(*command, words) || Offer<float, float>(*command, words) ||
        Offer<float, float, float>(*command, words)) {
      return;
    }
  }
}

}  // namespace Scripts
