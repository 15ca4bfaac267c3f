#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Where the JSON value that starts at `at` ends, or npos when it is cut short, has no clear end or holds
/// lists or objects of its own. A number or a word ends only where something follows it, since a cut may
/// have shortened it.
size_t JsonValueEnd(std::string_view text, size_t at);

/// Gives the key and the text of a member's value, which reads as one JSON value.
using MemberReader = std::function<void(std::string key, std::string_view value)>;

/// Gives each member of a JSON object, in order, with a list or an object as one value. Of a damaged object
/// it gives every member that still reads whole, in any layout: cut short, with any line ends, or on one
/// line. Past a member that doesn't read, it goes on at the next comma or line end outside every list and
/// object, so that it never takes a member of a nested object for one of the file's own. `sound` says that
/// the text is known to be one sound JSON value, so that no value needs reading again to tell.
void ReadMembers(std::string_view text, const MemberReader& member, bool sound = false);

}  // namespace Engine
