// The console's commands, and how a typed line is matched against them. It needs no world.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts {

class DebugCommandBase {
 public:
  DebugCommandBase(std::string id, std::string description, std::string format)
      : commandId_(std::move(id)),
        commandDescription_(std::move(description)),
        commandFormat_(std::move(format)) {}
  virtual ~DebugCommandBase() = default;

  const std::string& CommandId() const { return commandId_; }
  const std::string& CommandDescription() const { return commandDescription_; }
  const std::string& CommandFormat() const { return commandFormat_; }

 private:
  std::string commandId_, commandDescription_, commandFormat_;
};

/// A command that takes these arguments.
template <class... Args>
class DebugCommand : public DebugCommandBase {
 public:
  using Action = std::function<void(Args...)>;

  DebugCommand(std::string id, std::string description, std::string format, Action command)
      : DebugCommandBase(std::move(id), std::move(description), std::move(format)),
        command_(std::move(command)) {}
  /// Its id is its format.
  DebugCommand(const std::string& id, std::string description, Action command)
      : DebugCommand(id, std::move(description), id, std::move(command)) {}

  void Invoke(Args... values) const { command_(std::move(values)...); }

 private:
  Action command_;
};

using DebugCommands = std::vector<std::shared_ptr<const DebugCommandBase>>;

/// Takes any bytes. Runs the first command whose id the line contains and that has a parameter for each word
/// after the first, unless a number is malformed or not finite. A decimal point always counts, beside
/// `decimalSeparator`.
void RunCommandLine(std::string_view line, const DebugCommands& commands, char decimalSeparator = '.');

}  // namespace Scripts
