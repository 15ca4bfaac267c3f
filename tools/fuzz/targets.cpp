/*
 * Prepares the inputs and the code under test for the fuzzer. A setup function builds its seeds
 * and returns them with a function that is then called once for each changed input. Where a
 * running game is needed, that function holds it through a shared pointer, so the game outlives
 * the setup. Its state carries over from one input to the next, so a failure may depend on earlier
 * inputs as well.
 */
#include "tools/fuzz/targets.h"

#include "engine/animation/theora.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/input/binding_overrides.h"
#include "engine/input/input.h"
#include "engine/storage/key_value_file.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "tools/playtest/playtest.h"

namespace Fuzz {
namespace {

using namespace Engine;

/// Lists nested deeper than the game reads, within a member's value or a string.
std::string Nested(const std::string& before, const std::string& after) {
  // Opens and closes equally many brackets, so the text stays balanced and only its depth is
  // unusual.
  return before + std::string(2000, '[') + std::string(2000, ']') + after;
}

// The numbers go past what a double holds at both ends: 1e999 and the 401 nines are too large,
// 1e-400 is too small.
Target SaveFile() {
  return {{"{\n  \"Hat\": 3,\n  \"Sprint\": true,\n  \"Name\": \"\\u00e4\",\n  \"Volume\": 0.5e-1\n}\n",
           Nested("{\n  \"Deep\": ", ",\n  \"Hat\": 3\n}\n"),
           Nested("{\"Button-Rebinds\": \"{\\\"bindings\\\":", "}\"}"),
           "{\"Huge\": -1e999, \"Tiny\": 1e-400, \"Nought\": -0, \"Pi\": 3.14159265358979323846, \"Long\": " +
               std::string(401, '9') + ", \"List\": [1E+2, {\"a\": [0.250]}]}"},
          [](const std::string& bytes) {
            // Asks for a number whatever the item is, so the conversion also meets strings, lists
            // and booleans.
            for (const auto& [key, item] : KeyValueFile::Parse(bytes).items) KeyValueFile::NumberOf(&item);
          }};
}

// The overrides are applied before they are written, so that the first seed contains real ones.
Target BindingOverrides() {
  auto play = std::make_shared<Playtest>();
  InputActionReference("Player/Jump")->ApplyOverride(0, "<Keyboard>/j");
  InputActionReference("Player/Move")->ApplyOverride(1, "");
  InputActionReference("Player/ShootWeb")->ApplyOverride(0, "<Gamepad>/lefttrigger");
  const std::string written = WriteOverrides(Input::Get());
  // One entry has a new path and the other has none, so merging meets both cases.
  const OverrideChanges changes{{{"Player/Jump", "Player/Jump <Keyboard>/space"}, "<Keyboard>/e"},
                                {{"Player/Sprint", "Player/Sprint <Keyboard>/left shift"}, std::nullopt}};
  // The second seed takes the closing "]}" off the written text, adds the deep list as one more
  // item and closes it again.
  return {{written, Nested(R"({"version": 3, "bindings": [)", "]}"),
           Nested(written.substr(0, written.size() - 2) + ",", "]}")},
          [play, changes, defaults = DefaultsOf(Input::Get())](const std::string& bytes) {
            // The bindings read here stay in the live input: they are written back, and the frame
            // at the end runs with them.
            ReadOverrides(Input::Get(), bytes);
            WriteOverrides(Input::Get());
            MergeOverrides(bytes, changes, defaults);
            play->RunFrame();
          }};
}

// The captured Text pointer stays valid because the same capture keeps the playtest alive.
Target RichText() {
  auto play = std::make_shared<Playtest>();
  play->Run(
      R"(spawn [[local ui = import "prefabs/ui" return ui.canvas "Canvas" { ui.text "Text" { size = 300 } }]])");
  return {{"<b>Grüß <i>dich</i></b> <color=#f80>€</color><br><size=70%>x</size> <sprite name=\"star\"> "
           "<style=Player/Move/up></style>"},
          [play, text = play->GetWorld().FindFirst<Text>()](const std::string& bytes) {
            text->SetText(bytes);
            text->FittedScale();
          }};
}

/// Typed into the running game, so that the commands' effects are tried too.
Target ConsoleLine() {
  auto play = std::make_shared<Playtest>();
  auto line = std::make_shared<std::string>();
  // Reads the string at the time of the call. The bytes thus reach the script as a value and need
  // no quoting in Lua source.
  play->Define("line", 0, [line](Values) { return Value(*line); });
  // `tap` stays defined for the later runs, since they share one script. Its waits give the press
  // and the release a frame each.
  play->Run(
      R"(start "scenes/hazards.lua" function tap(name) key(name, true) wait() key(name, false) wait() end)");
  return {{"help", "reset_player", "add_coins 5", "set_coins -7", "set_web_distance 12.5", "move_to Player",
           "move_to 1 2.5 -3", "start_quest Workshop/Errand", "finish_quest x", "world_offset 0 1e3 0",
           "spider_offset 1 2 3", "camera_offset 1,5 0 0", "reset_camera", "free_look", "crosshairs"},
          [play, line](const std::string& bytes) {
            *line = bytes;
            // Escape is tapped only if the game is still in the debugging state after the line was
            // entered.
            play->Run(R"(tap "F12" text(line()) wait() tap "Return"
                         if find("GameController").GameController.State == "Debugging" then tap "Escape" end)");
          }};
}

/// Ogg drops a page whose checksum is wrong, which would keep every change from the decoder.
std::string WithChecksums(std::string bytes) {
  // Offsets within an Ogg page header, whose fixed part is 27 bytes long and is followed by one
  // length byte per segment.
  constexpr size_t kChecksum = 22, kSegmentCount = 26, kHeader = 27;
  // Bytes past the end read as 0, because a changed length may point beyond the input. The 0u also
  // makes the result unsigned, which the shift by 24 below relies on.
  const auto at = [&](size_t index) {
    return index < bytes.size() ? static_cast<uint8_t>(bytes[index]) : 0u;
  };
  for (size_t page = 0; page + kHeader <= bytes.size();) {
    // A page is its header, its length table and the segments. With two segments of 255 and 10
    // bytes it ends 27 + 2 + 265 = 294 bytes after its start.
    size_t end = page + kHeader + at(page + kSegmentCount);
    for (size_t segment = 0; segment < at(page + kSegmentCount); ++segment)
      end += at(page + kHeader + segment);
    // The checksum is defined over the page with its own field set to zero, so this has to come
    // before the sum.
    bytes.replace(page + kChecksum, 4, 4, '\0');
    uint32_t sum = 0;
    for (size_t i = page; i < end; ++i) {
      sum ^= at(i) << 24;
      // Shifts out the highest bit first, as Ogg's CRC does, which also starts from 0 and isn't
      // inverted at the end.
      for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? 0x04c11db7 : 0);
    }
    // Stored with the lowest byte first: 0x11223344 becomes 44 33 22 11.
    for (size_t i = 0; i < 4; ++i) bytes[page + kChecksum + i] = static_cast<char>(sum >> 8 * i);
    page = end;
  }
  return bytes;
}

// Only an Error counts as a refusal. Any other exception passes through and ends the fuzzing as a
// failure.
void PlayVideo(const std::string& bytes) {
  try {
    VideoDecoder decoder(WithChecksums(bytes));
    while (decoder.NextFrame()) decoder.Pixels();
  } catch (const Error&) {
    // How it refuses what is no video.
  }
}

// The seed is a complete video of four noise pictures, 32 by 32 pixels with four bytes each.
Target Video() {
  VideoEncoder encoder({32, 32}, 10, 20);
  Random random;
  std::vector<uint8_t> pixels(32 * 32 * 4);
  for (int frame = 0; frame < 4; ++frame) {
    for (uint8_t& byte : pixels) byte = static_cast<uint8_t>(random.Next());
    encoder.AddFrame(pixels);
  }
  return {{encoder.Finish()}, PlayVideo};
}

}  // namespace

// Holds functions rather than finished targets, so that listing the names doesn't start a game.
const std::map<std::string, Target (*)()>& Targets() {
  static const std::map<std::string, Target (*)()> targets{{"save_file", SaveFile},
                                                           {"binding_overrides", BindingOverrides},
                                                           {"rich_text", RichText},
                                                           {"console_line", ConsoleLine},
                                                           {"video", Video}};
  return targets;
}

}  // namespace Fuzz
