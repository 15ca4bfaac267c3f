/*
 * Runs one ImGui frame inside the layout phase and draws it over the canvases. RunFrame lets the
 * world make its GUI calls; the first of them goes through Begin, which feeds the input and opens
 * a window over the whole screen, and RunFrame then closes and renders it. Paint later turns
 * ImGui's draw lists into the overlay's batch. Focus and typing pass from frame to frame: what one
 * frame leaves in nextFocus_ and typing_, the next reads from focus_ and wasTyping_.
 */
#include "engine/ui/gui.h"

#include <fmt/format.h>

#include <imgui.h>

#include "engine/input/input.h"
#include "engine/platform/event_pump.h"
#include "engine/render/batch.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/fonts.h"
#include "engine/ui/screen.h"

namespace Engine {

ENGINE_TYPE(Gui);

namespace {

constexpr int kAboveCanvases = 100;

// Return and escape are left to the input actions, so a text field never loses the keyboard by itself.
constexpr std::pair<ImGuiKey, std::string_view> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, "left"}, {ImGuiKey_RightArrow, "right"}, {ImGuiKey_Home, "home"},
    {ImGuiKey_End, "end"},        {ImGuiKey_Delete, "delete"},    {ImGuiKey_Backspace, "backspace"},
};

ImU32 Packed(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

/// A point of the current window's content, on the screen.
ImVec2 OnScreen(float x, float y) {
  // Subtracting the scroll lets the same code serve the screen and scroll views: in a window at y
  // 100 scrolled by 30, content at y 50 lands at 120.
  const ImVec2 window = ImGui::GetWindowPos();
  return {window.x + x - ImGui::GetScrollX(), window.y + y - ImGui::GetScrollY()};
}

}  // namespace

Gui& Gui::Get() { return World::Current().Get<Gui>(); }

Gui::Gui() {
  World::Current().At(Phase::Layout).Add(this, &Gui::RunFrame);
  World::Current().Get<Renderer>().AddOverlay(this, kAboveCanvases, [this](Batch& batch) { Paint(batch); });
}

Gui::~Gui() {
  // The context is made by the first GUI call, so it is still null if there was none.
  if (context_) ImGui::DestroyContext(context_);
}

void Gui::RunFrame() {
  // Stays set after this frame's calls until the next RunFrame, because Paint reads it in between.
  begun_ = false;
  wasTyping_ = std::exchange(typing_, false);
  focus_ = std::exchange(nextFocus_, "");
  World::Current().RunGui();
  // End and Render need the NewFrame that Begin made; without a GUI call there may not even be a
  // context.
  if (begun_) {
    ImGui::End();
    ImGui::Render();
  }
  // A pending focus request claims the keyboard too, one frame before its field can ask for it.
  // Otherwise leftover text is dropped, so it can't turn up in a field that is opened later.
  const bool wantsKeyboard = typing_ || !nextFocus_.empty();
  if (!wantsKeyboard) typed_.clear();
  Input::Get().SetTyping(wantsKeyboard);
}

void Gui::CreateContext() {
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither loads nor saves window settings.
  io.IniFilename = nullptr;
  // Mapping each key to its own number lets FeedInput index KeysDown by ImGuiKey directly.
  for (const auto& [key, name] : kEditingKeys) io.KeyMap[key] = key;

  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {0, 0};
  style.WindowBorderSize = 0;
  style.FramePadding = {6, 1};
  style.FrameRounding = 6;
  style.Colors[ImGuiCol_FrameBg] = {0, 0, 0, 1};

  io.Fonts->AddFontFromFileTTF(Fonts::FileOf(Typeface::Bold), 18);
  unsigned char* pixels = nullptr;
  IVec2 size;
  // Four bytes a pixel: an atlas of 512 by 64 has 131072 bytes. Paint uses this texture for every
  // draw command.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
  font_.SetPixels(size, PixelFormat::Rgba, {pixels, pixels + size.x * size.y * 4});
}

void Gui::Begin() {
  // Every widget calls this first; only the first call of a frame gets past this line.
  if (std::exchange(begun_, true)) return;
  if (!context_) CreateContext();
  // NewFrame works from the display size, time step and input in the IO, so these must be set
  // before it.
  FeedInput();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("Screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoScrollWithMouse);
}

void Gui::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const Input& input = Input::Get();
  io.DisplaySize = {ScreenSize().x, ScreenSize().y};
  // ImGui wants a time step above zero, even when two frames share a time.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  // The mouse is measured from the bottom and ImGui from the top: on a screen 1080 high, y 1000
  // becomes 80.
  if (const auto mouse = input.MousePosition()) io.MousePos = {mouse->x, ScreenSize().y - mouse->y};
  io.MouseDown[0] = input.IsHeld("<Mouse>/left");
  // Sets each key to its held state; the events below can only add to it, so a key pressed and
  // released within one frame still counts as down.
  for (const auto& [key, name] : kEditingKeys)
    io.KeysDown[key] = input.IsHeld(fmt::format("<Keyboard>/{}", name));

  for (const InputEvent& event : World::Current().Get<EventPump>().Events()) {
    // The key that opens a text field is not written into it.
    if (event.kind == InputEvent::Kind::Text && (wasTyping_ || !focus_.empty())) typed_ += event.text;
    if (event.control.name == "scroll/y") io.MouseWheel += event.value.x;
    for (const auto& [key, name] : kEditingKeys) {
      if (event.control.device == Device::Keyboard && event.control.name == name)
        io.KeysDown[key] |= event.value.x > 0;
    }
  }
  // Until a field was active in the last frame, the text stays in typed_ instead of going to
  // ImGui, where no field would take it.
  if (wasTyping_) io.AddInputCharactersUTF8(std::exchange(typed_, "").c_str());
}

void Gui::Box(Area area, Color color) {
  Begin();
  ImGui::GetWindowDrawList()->AddRectFilled(
      OnScreen(area.x, area.y), OnScreen(area.x + area.width, area.y + area.height), Packed(color), 6);
}

void Gui::Label(Area area, const std::string& text, Color color) {
  Begin();
  // Centres the line: in an area at y 10 and 30 high, a font of 18 starts at 16.
  const float y = area.y + (area.height - ImGui::GetFontSize()) / 2;
  ImGui::GetWindowDrawList()->AddText(OnScreen(area.x, y), Packed(color), text.c_str());
}

void Gui::Graph(Area area, std::span<const float> values, float max, Color color) {
  Begin();
  ImDrawList& list = *ImGui::GetWindowDrawList();
  for (size_t i = 0; i < values.size(); ++i) {
    // Four values over a width of 100 stand at 0, 25, 50 and 75.
    const float x = area.width * static_cast<float>(i) / static_cast<float>(values.size());
    // Values outside the range are held at the bottom or the top; `max` must not be zero.
    list.PathLineTo(OnScreen(area.x + x, area.y + area.height * (1 - Clamp01(values[i] / max))));
  }
  list.PathStroke(Packed(color), 0, 1.5f);
}

void Gui::ScrollView(Area area, Vec2 contentSize, Vec2& scroll, const std::function<void()>& contents) {
  Begin();
  ImGui::SetCursorPos({area.x, area.y});
  // Applies to the next window only, so it must come right before BeginChild; it sets how far the
  // child can scroll.
  ImGui::SetNextWindowContentSize({contentSize.x, contentSize.y});
  // The address of `scroll` identifies the child, so a caller must pass the same variable every
  // frame to keep its position. ImGui holds that position; `scroll` only receives it.
  ImGui::BeginChild(ImGui::GetID(&scroll), {area.width, area.height});
  Guarded(this, contents);
  // Must be read before EndChild, while the child is still the current window.
  scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
}

void Gui::TextField(const std::string& name, Area area, std::string& text) {
  Begin();
  std::array<char, 256> buffer{};
  // Holds at most 255 bytes; the last one stays zero and ends the string.
  text.copy(buffer.data(), buffer.size() - 1);
  ImGui::SetCursorPos({area.x, area.y});
  ImGui::SetNextItemWidth(area.width);
  // Asked only while no field was active in the last frame, so an active one isn't focused afresh.
  if (focus_ == name && !wasTyping_) ImGui::SetKeyboardFocusHere();

  // While it is active the field has a copy of its own, which must follow when the caller changes the text.
  replacement_ = !wasTyping_ || text != lastText_ ? &text : nullptr;
  // The "##" hides the label but keeps the name as the field's ID, so names must differ within a
  // window. SyncTextField runs inside this call, while replacement_ still points to the caller's
  // text.
  ImGui::InputText(("##" + name).c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_CallbackAlways,
                   &Gui::SyncTextField, this);
  // Only the active field writes back, so the others leave their callers' text alone.
  if (!ImGui::IsItemActive()) return;
  typing_ = true;
  // Remembering the text shows in the next frame whether the caller has changed it since.
  lastText_ = text = buffer.data();
}

int Gui::SyncTextField(ImGuiInputTextCallbackData* field) {
  // Goes through ImGui's own editing calls, which keep its length and cursor in step with the new
  // text.
  if (const std::string* text = static_cast<Gui*>(field->UserData)->replacement_) {
    field->DeleteChars(0, field->BufTextLen);
    field->InsertChars(0, text->c_str());
  }
  return 0;
}

void Gui::Paint(Batch& batch) const {
  // Without a GUI call in this frame, the draw data would be an older frame's, or there would be
  // no context to ask.
  if (!begun_) return;
  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    std::vector<BatchVertex> vertices;
    for (const ImDrawVert& vertex : list->VtxBuffer) {
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      vertices.push_back({{vertex.pos.x, vertex.pos.y, 0},
                          {vertex.uv.x, vertex.uv.y},
                          {color.x, color.y, color.z, color.w}});
    }
    // The commands of a list share its vertices; each has its own run of indices and its own clip
    // rectangle.
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
      const ImVec4& clip = command.ClipRect;
      batch.Add(vertices, std::vector<uint32_t>(first, first + command.ElemCount),
                {nullptr, &font_, Vec4(clip.x, clip.y, clip.z, clip.w)});
    }
  }
}

}  // namespace Engine
