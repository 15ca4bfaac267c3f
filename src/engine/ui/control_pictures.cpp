/*
 * Draws keys, mouse parts and gamepad buttons from rounded boxes and marks, centred on the origin,
 * with y pointing up and a height of 2. PictureOf picks a builder by device, and the builders
 * share Cap, which stacks a rim, a face and a mark. Shapes added later lie over earlier ones, so
 * the order of the calls shapes the picture.
 */
#include "engine/ui/control_pictures.h"

#include "engine/ui/rich_text.h"

namespace Engine {
namespace {

constexpr Color kInk{0.23f, 0.18f, 0.33f};
constexpr Color kPaper{1, 1, 1};
constexpr Color kLit{1, 0.6f, 0.25f};

using Names = std::map<std::string, std::string>;

void AddBox(Drawing& drawing, Vec2 at, Vec2 size, float radius, Color color) {
  Drawing::Shape& box = drawing.shapes.emplace_back();
  box.at = at;
  box.size = size;
  box.radius = radius;
  box.color = color;
}

/// A mark that starts with a colon names an icon.
void AddMark(Drawing& drawing, const std::string& mark, Vec2 at, Color color) {
  Drawing::Shape& shape = drawing.shapes.emplace_back();
  // The length check keeps a lone colon as a label, for the key of that name. For an icon the flag
  // also serves as the offset that drops the colon.
  const bool isIcon = mark.size() > 1 && mark[0] == ':';
  (isIcon ? shape.icon : shape.label) = mark.substr(isIcon);
  shape.at = at;
  // A single character has room to be larger than a longer label.
  shape.size = Vec2(isIcon ? 1.35f : mark.size() > 1 ? 1.0f : 1.2f);
  shape.stroke = 0.03f;
  shape.color = color;
}

Drawing Cap(const std::string& mark, float radius, Color face, Color ink) {
  Drawing cap;
  // Widens the cap for long labels: a width of 2 gives an aspect of 1.36 and a cap 2.72 wide,
  // while anything up to 1.28 stays square. Icons keep the default aspect.
  if (mark[0] != ':') cap.aspect = std::max(1.0f, LabelWidth(mark) / 2 + 0.36f);
  const float width = 2 * cap.aspect;
  // The rim takes the opposite tone of the face, so that one of the two stands out on any ground.
  AddBox(cap, {0, 0}, {width, 2}, radius, face == kInk ? kPaper : kInk);
  // Key caps have their face raised a little, which leaves a rim of 0.11 above and 0.25 below.
  // Fully round buttons, with a radius of 1, get an even rim.
  const float lip = radius < 1 ? 0.07f : 0;
  // Taking the rim's width off the radius keeps the inner corners parallel to the outer ones.
  AddBox(cap, {0, lip}, {width - 0.22f, 1.78f - 2 * lip}, radius - 0.11f, face);
  AddMark(cap, mark, {0, lip}, ink);
  return cap;
}

Drawing KeyPicture(const Control& key) {
  // Pictures where there are any, since they need no translation.
  static const Names kMarks = {
      {"space", ":space_bar"},  {"return", ":keyboard_return"}, {"backspace", ":backspace"},
      {"tab", ":keyboard_tab"}, {"up", ":arrow_upward"},        {"down", ":arrow_downward"},
      {"left", ":arrow_back"},  {"right", ":arrow_forward"},    {"escape", "Esc"},
      {"delete", "Del"},        {"left shift", "Shift"},        {"left ctrl", "Ctrl"},
      {"left alt", "Alt"},      {"any", ":keyboard"},
  };
  const auto mark = kMarks.find(key.name);
  // Keys outside the table show the label that KeyLabel gives them.
  return Cap(mark != kMarks.end() ? mark->second : KeyLabel(key), 0.5f, kPaper, kInk);
}

Drawing MousePicture(const std::string& name) {
  if (name == "x1" || name == "x2") return Cap(name == "x1" ? "M4" : "M5", 1, kPaper, kInk);
  if (name == "delta" || name == "position") return Cap(":open_with", 1, kPaper, kInk);
  Drawing mouse;
  mouse.aspect = 0.8f;
  AddBox(mouse, {0, 0}, {1.5f, 2}, 1, kInk);
  AddBox(mouse, {0, 0}, {1.28f, 1.78f}, 1, kPaper);
  if (name == "left" || name == "right") {
    // Lit before the dividing lines are drawn, so that they cover its inner edges.
    AddBox(mouse, {name == "left" ? -0.29f : 0.29f, 0.37f}, {0.58f, 0.74f}, 0.26f, kLit);
  }
  AddBox(mouse, {0, 0}, {1.4f, 0.1f}, 0, kInk);
  AddBox(mouse, {0, 0.47f}, {0.1f, 0.94f}, 0, kInk);
  // Comes last to lie over the line between the buttons. The prefix test accepts every scroll
  // direction.
  if (name == "middle" || name.starts_with("scroll")) AddBox(mouse, {0, 0.42f}, {0.4f, 0.72f}, 1, kLit);
  return mouse;
}

Drawing DirectionPadPicture(Vec2 direction) {
  Drawing pad;
  // Each pass draws a whole cross. The paper one is 0.1 larger on every side and must be complete
  // before the ink one, or its second arm would cover ink.
  for (const auto& [color, length, width] : {std::tuple(kPaper, 2.0f, 0.9f), std::tuple(kInk, 1.8f, 0.7f)}) {
    AddBox(pad, {0, 0}, {length, width}, width / 4, color);
    AddBox(pad, {0, 0}, {width, length}, width / 4, color);
  }
  AddBox(pad, direction * 0.56f, Vec2(0.56f), 0.14f, kLit);
  return pad;
}

Drawing GamepadPicture(const std::string& name) {
  static const std::map<std::string, Color> kFaces = {{"a", {0.45f, 0.85f, 0.45f}},
                                                      {"b", {1, 0.5f, 0.47f}},
                                                      {"x", {0.45f, 0.73f, 1}},
                                                      {"y", {1, 0.84f, 0.3f}}};
  static const std::map<std::string, Vec2> kDirections = {
      {"dpup", {0, 1}}, {"dpdown", {0, -1}}, {"dpleft", {-1, 0}}, {"dpright", {1, 0}}};
  static const Names kShoulders = {
      {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"lefttrigger", "LT"}, {"righttrigger", "RT"}};
  static const Names kRound = {{"start", ":menu"},  {"back", ":filter_none"}, {"guide", ":home"},
                               {"leftstick", "L3"}, {"rightstick", "R3"},     {"any", ":gamepad"}};

  // The single letter is made upper case for the cap, so "a" shows as "A".
  if (kFaces.contains(name)) return Cap({static_cast<char>(name[0] - 'a' + 'A')}, 1, kFaces.at(name), kInk);
  if (kDirections.contains(name)) return DirectionPadPicture(kDirections.at(name));
  if (kShoulders.contains(name)) return Cap(kShoulders.at(name), 0.6f, kInk, kPaper);
  // Reached only by names that are in neither table above. The first letter tells the sides apart:
  // l gives L, anything else R.
  if (name.find("xy") != std::string::npos) return Cap(name[0] == 'l' ? "L" : "R", 1, kInk, kPaper);
  // A name without an entry is printed on the cap as it is.
  return Cap(kRound.contains(name) ? kRound.at(name) : name, 1, kInk, kPaper);
}

}  // namespace

Drawing PictureOf(const Control& control) {
  switch (control.device) {
    case Device::Keyboard:
      return KeyPicture(control);
    case Device::Mouse:
      return MousePicture(control.name);
    case Device::Gamepad:
      return GamepadPicture(control.name);
    case Device::Touchscreen:
      break;
  }
  // Shared by touch and by any value that the switch does not name.
  return Cap(":touch_app", 1, kPaper, kInk);
}

}  // namespace Engine
