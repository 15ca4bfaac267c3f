#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/service.h"

struct ImGuiContext;
struct ImGuiInputTextCallbackData;

namespace Engine {

class Batch;

/// The immediate-mode GUI, for developers' tools. Call it from `Component::OnGui`; in a frame without calls
/// it costs nothing.
class Gui : public Service {
 public:
  /// Pixels from the top left of the screen, or of a scroll view's content.
  struct Area {
    float x, y, width, height;
  };

  static Gui& Get();
  Gui();
  ~Gui() override;

  void Box(Area area, Color color = {0.1f, 0.08f, 0.16f, 0.8f});
  void Label(Area area, const std::string& text, Color color = {});
  /// A line through values from 0 at the bottom to `max` at the top.
  void Graph(Area area, std::span<const float> values, float max, Color color);
  void ScrollView(Area area, Vec2 contentSize, Vec2& scroll, const std::function<void()>& contents);
  void TextField(const std::string& name, Area area, std::string& text);
  /// Gives the keyboard to the text field of this name, from the next frame on.
  void FocusControl(const std::string& name) { nextFocus_ = name; }

 private:
  void RunFrame();
  void CreateContext();
  void Begin();
  void FeedInput();
  void Paint(Batch& batch) const;
  static int SyncTextField(ImGuiInputTextCallbackData* field);

  ImGuiContext* context_ = nullptr;
  Texture font_;
  std::string focus_, nextFocus_;
  std::string typed_;     ///< Kept until a text field has the keyboard, which takes it a frame or two.
  std::string lastText_;  ///< What the active text field last held.
  const std::string* replacement_ = nullptr;
  bool begun_ = false;
  bool typing_ = false;
  bool wasTyping_ = false;
};

}  // namespace Engine
