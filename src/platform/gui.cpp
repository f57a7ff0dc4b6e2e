// [SECTION] Context and pass   [SECTION] Keyboard and injected input   [SECTION] Items
// [SECTION] Layout rows   [SECTION] Drawing helpers   [SECTION] Rendering access
#include "platform/gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "platform/check.h"
#include "platform/gui_fonts.h"
#include "platform/field_text.h"
#include "platform/gui_text.h"

namespace sv {
namespace {

// The ids made by TextureId go to AddImage unconverted, so a change of ImGui's texture type has to
// stop the build here.
static_assert(std::is_same_v<ImTextureID, GuiTextureId>, "GuiTextureId must be ImGui's texture id");

constexpr Color kWhite{1, 1, 1, 1};
constexpr float kHeldDarkening = 0.8f;  // pictures of held buttons are this much darker

ImVec2 Min(Rect r) { return {r.x, r.y}; }
ImVec2 Max(Rect r) { return {r.x + r.w, r.y + r.h}; }

ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Takes the scaled padding off each side: a width of 100 with 10 left and right at scale 2 leaves
// 60, starting 20 further in. Padding larger than the rectangle gives a size of 0, not a negative
// one.
Rect Inset(Rect r, const GuiInsets& p, Vec3 scale) {
  const float left = p.left * scale.x, top = p.top * scale.y;
  return {r.x + left, r.y + top, std::max(0.0f, r.w - left - p.right * scale.x),
          std::max(0.0f, r.h - top - p.bottom * scale.y)};
}

// Tells ImGui which slot of KeysDown stands for which of its keys. FeedInput writes the slots by
// GuiKey value, so a new GuiKey needs a line here before a text field can react to it.
void MapKeys(ImGuiIO& io) {
  io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(GuiKey::Backspace);
  io.KeyMap[ImGuiKey_Enter] = static_cast<int>(GuiKey::Enter);
  io.KeyMap[ImGuiKey_Delete] = static_cast<int>(GuiKey::Delete);
  io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(GuiKey::Left);
  io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(GuiKey::Right);
  io.KeyMap[ImGuiKey_Home] = static_cast<int>(GuiKey::Home);
  io.KeyMap[ImGuiKey_End] = static_cast<int>(GuiKey::End);
  io.KeyMap[ImGuiKey_Tab] = static_cast<int>(GuiKey::Tab);
}

const GuiSkin& DefaultSkin() {
  static const GuiSkin skin = GuiSkin::Default();
  return skin;
}

}  // namespace

// [SECTION] Context and pass --------------------------------------------------------------------

Gui::Gui() : skin_(DefaultSkin()), passSkin_(DefaultSkin()) {
  // Setting up this context must not disturb another one in use, so that one is made current again
  // at the end; when there was none, the new context stays current.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // With no file names set, ImGui writes neither window settings nor a log to the working
  // directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  MapKeys(io);
  ImGui::StyleColorsDark();
  LoadFonts(GuiFonts::kFirstLargest);
  ImGui::SetCurrentContext(previous ? previous : context_);
}

// Builds the atlas with the sizes up to `largest`, in place of any earlier one (the context must
// be current, outside a pass).
void Gui::LoadFonts(float largest) {
  ImGuiIO& io = ImGui::GetIO();
  // The wrapper was built on the atlas, so it goes before the atlas is emptied. FontDefault is set
  // again below because its old font is gone with the rest.
  fonts_.reset();
  io.Fonts->Clear();
  fonts_ = std::make_unique<GuiFonts>(*io.Fonts, largest);
  io.Fonts->SetTexID(nullptr);  // id 0 is the font atlas; pictures are 1, 2, ... (TextureId)
  io.FontDefault = fonts_->Nearest(16, false);
}

Gui::~Gui() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::DestroyContext(context_);
  // Skipped when the current context was the one just destroyed, which must not be made current
  // again.
  if (previous != context_) ImGui::SetCurrentContext(previous);
}

const std::string& Gui::FontProblem() const { return fonts_->Problem(); }

void Gui::MakeCurrent() const { ImGui::SetCurrentContext(context_); }

// Resets the state of the pass, feeds the input and only then starts the ImGui frame, because
// NewFrame evaluates the input it finds. Items and field ids start empty, while lastItems_ and
// lastFieldIds_ still hold the previous pass for PressButton and TypeText.
void Gui::BeginPass(Vec2 screenSize, const GuiPointer& pointer, float dt) {
  SV_CHECK(!inPass_, "BeginPass while a pass is open");
  if (inPass_) EndPass();
  MakeCurrent();
  screenSize_ = screenSize;
  // A matrix, colour or skin changed during a pass does not carry over into the next one.
  matrix_ = {1, 1, 1};
  color_ = backgroundColor_ = contentColor_ = kWhite;
  skin_ = passSkin_;
  groups_.clear();
  layout_.BeginPass();
  items_.clear();
  textures_.clear();
  textureIndex_.clear();
  idUses_.clear();
  fieldIds_.clear();
  fieldActiveThisPass_ = false;

  // The input queue is told whether a field was being edited in the previous pass, because the
  // fields of this one are not drawn yet. Focus is moved only when the queue asks for a text field
  // and TypeText has already chosen one.
  const GuiPassInput input = input_.Next(pointer, fieldActive_);
  focusField_ = input.wantsTextField && !focusTarget_.empty();
  FeedInput(input, dt);
  // Text larger than the atlas's sizes was asked for (a large window): from this pass on it has them.
  if (const float wanted = fonts_->LargerWanted(); wanted > 0) {
    // ImGui locks the atlas while a frame is open, so it is rebuilt before NewFrame. The
    // generation number goes up with it, which lets a holder of the old atlas picture notice that
    // it is stale.
    LoadFonts(wanted);
    ++fontGeneration_;
  }
  ImGui::NewFrame();
  OpenPassWindow();
  inPass_ = true;
}

void Gui::FeedInput(const GuiPassInput& input, float dt) {
  ImGuiIO& io = ImGui::GetIO();
  // A screen without any extent is passed on as one pixel. A time step of 0 or less becomes a
  // sixtieth of a second, as ImGui requires a positive one.
  io.DisplaySize = ImVec2(std::max(screenSize_.x, 1.0f), std::max(screenSize_.y, 1.0f));
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  io.MousePos = ImVec2(input.mousePosition.x, input.mousePosition.y);
  io.MouseDown[0] = input.mouseDown;
  // All slots are released first, so a key is down only in a pass whose input names it, and at
  // most one key goes down per pass.
  for (int key = 0; key < kGuiKeyCount; ++key) io.KeysDown[key] = false;
  if (input.keyDown) io.KeysDown[static_cast<int>(*input.keyDown)] = true;
  if (!input.characters.empty()) io.AddInputCharactersUTF8(input.characters.c_str());
}

void Gui::OpenPassWindow() {
  // One invisible full-screen window holds every item; it never moves, scrolls or comes to the
  // front, so a developer overlay's windows stay above it.
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                      ImGuiWindowFlags_NoBringToFrontOnFocus |
                                      ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse;
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  // ImGui's default minimum would make the window larger than a very small screen. All four values
  // are popped right after Begin, so that windows opened later by the overlay keep their own
  // style.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
  ImGui::Begin("##StarvaultGui", nullptr, kFlags);
  ImGui::PopStyleVar(4);
}

void Gui::EndPass() {
  SV_CHECK(inPass_, "EndPass without BeginPass");
  if (!inPass_) return;
  MakeCurrent();
  SV_CHECK(groups_.empty(), "BeginGroup without EndGroup");
  SV_CHECK(!layout_.Active(), "BeginArea/BeginHorizontal/BeginVertical without End");
  SV_CHECK(!underlay_, "BeginUnderlay without EndUnderlay");
  // What a caller left open is closed here all the same: draw channels, clip rectangles and layout
  // levels have to be settled before the window ends.
  if (underlay_) EndUnderlay();
  while (!groups_.empty()) EndGroup();
  while (layout_.Active()) layout_.End();
  ImGui::End();
  // The overlay runs after the GUI window has ended but inside the same frame, so its windows
  // stand on their own and still reach the same draw data.
  if (overlay_) overlay_();
  ImGui::Render();

  // From here on PressButton, TypeText and the next pass's input see this pass as the last one.
  // Swapping keeps the old buffers for reuse; BeginPass clears them.
  lastItems_.swap(items_);
  lastFieldIds_.swap(fieldIds_);
  fieldActive_ = fieldActiveThisPass_;
  inPass_ = false;
  hadPass_ = true;
}

// [SECTION] Keyboard and injected input ---------------------------------------------------------

void Gui::AddInputCharacters(const std::string& utf8) { input_.QueueText(utf8, false); }

void Gui::PressKey(GuiKey key) { input_.QueueKey(key); }

// Text goes to the field edited last if the last pass still showed it, otherwise to the first
// field of that pass. With no field nothing is queued and the result is false. Only the target's
// id is stored here; EditText gives it the focus once a later pass draws it.
bool Gui::TypeText(const std::string& utf8) {
  if (lastFieldIds_.empty()) return false;
  const bool lastActiveShown =
      std::find(lastFieldIds_.begin(), lastFieldIds_.end(), lastActiveField_) != lastFieldIds_.end();
  focusTarget_ = lastActiveShown ? lastActiveField_ : lastFieldIds_.front();
  input_.QueueText(utf8, true);
  return true;
}

bool Gui::WantsTextInput() const {
  // ImGui's own flag lags a pass behind; the context knows whether a field was active in this one.
  return fieldActive_ || context_->WantTextInputNextFrame > 0;
}

bool Gui::PressButton(const std::string& text) {
  auto isButton = [&](const GuiItem& item, bool byTexture) {
    return item.kind == "button" && (byTexture ? !text.empty() && item.texture == text : item.text == text);
  };
  // All button texts are searched before any picture name, so a matching text wins over a picture
  // button drawn earlier. True means that a click at the button's centre was queued, not that the
  // button has reacted: that happens when a later pass draws it under the injected pointer.
  for (bool byTexture : {false, true}) {
    for (const GuiItem& item : lastItems_) {
      if (!isButton(item, byTexture)) continue;
      input_.QueueClick(item.rect.Center());
      return true;
    }
  }
  return false;
}

// [SECTION] Items --------------------------------------------------------------------------------

void Gui::Box(Rect rect, const std::string& text, const GuiStyle* style) {
  DrawBoxItem(rect, text, nullptr, StyleOr(style, "box"));
}

void Gui::Box(Rect rect, const GuiTexture& texture, const GuiStyle* style) {
  DrawBoxItem(rect, {}, &texture, StyleOr(style, "box"));
}

bool Gui::Button(Rect rect, const std::string& text, const GuiStyle* style) {
  return ButtonItem(rect, text, nullptr, StyleOr(style, "button"));
}

bool Gui::Button(Rect rect, const GuiTexture& texture, const GuiStyle* style) {
  return ButtonItem(rect, {}, &texture, StyleOr(style, "picturebutton"));
}

void Gui::Label(Rect rect, const std::string& text, const GuiStyle* style) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  const GuiStyle& s = StyleOr(style, "label");
  const Rect screen = ToScreen(ApplyFixedSize(rect, s));
  Record("label", text, screen);
  DrawBackground(screen, s, Look::Normal);
  DrawContentText(screen, s, text);
}

float Gui::HorizontalSlider(Rect rect, float value, float min, float max) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  const Rect screen = ToScreen(rect);
  Record("slider", FormatNumber(value), screen);
  // The id is taken even if the slider turns out not to be usable, so the sliders after it keep
  // their ids when this one becomes empty.
  const std::string id = NextId("slider", {});
  // An empty range would divide by zero below, and ImGui refuses an empty button. Written as a
  // negation, the test also catches limits that are NaN.
  if (screen.w <= 0 || screen.h <= 0 || !(max > min)) {
    DrawSlider(screen, 0, false);
    return value;
  }
  ImGui::SetCursorScreenPos(Min(screen));
  ImGui::InvisibleButton(id.c_str(), ImVec2(screen.w, screen.h));
  const bool held = ImGui::IsItemActive();
  if (held) {
    // A pointer 50 pixels into a slider 200 wide gives t 0.25, so a range of 10 to 30 yields 15.
    // The clamp holds the value at an end while the pointer is dragged outside.
    const float t = std::clamp((ImGui::GetIO().MousePos.x - screen.x) / screen.w, 0.0f, 1.0f);
    value = min + t * (max - min);
  }
  DrawSlider(screen, std::clamp((value - min) / (max - min), 0.0f, 1.0f), held);
  return value;
}

void Gui::DrawSlider(Rect screen, float t, bool held) {
  // A groove across the middle, filled in gold up to the value, and a knob at the value.
  const Rect groove{screen.x, screen.y + screen.h * 0.25f, screen.w, screen.h * 0.5f};
  DrawBackground(groove, StyleOr(nullptr, "slidertrack"), Look::Normal);
  const float knob = screen.h;
  // The knob is as wide as the slider is high and stays inside it: at width 100 and height 20 its
  // centre moves from 10 to 90 pixels after the left edge.
  const float centre = screen.x + knob * 0.5f + t * (screen.w - knob);
  if (centre > groove.x) {
    // The fill is drawn at the groove's full size and cut off at the knob's centre, so rounded
    // ends and picture borders keep their shape instead of being squeezed at low values.
    ImGui::PushClipRect(Min(groove), ImVec2(centre, groove.y + groove.h), true);
    DrawBackground(groove, StyleOr(nullptr, "sliderfill"), Look::Normal);
    ImGui::PopClipRect();
  }
  DrawBackground({centre - knob * 0.5f, screen.y, knob, knob}, StyleOr(nullptr, "sliderthumb"),
                 held ? Look::Held : Look::Normal);
}

std::string Gui::TextField(Rect rect, const std::string& text, int maxLength, const GuiStyle* style) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  const GuiStyle& s = StyleOr(style, "textfield");
  return TextFieldItem(ToScreen(ApplyFixedSize(rect, s)), text, maxLength, s);
}

void Gui::DrawTexture(Rect rect, const GuiTexture& texture, GuiScaleMode mode, float alpha) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  const Rect screen = ToScreen(rect);
  Record("texture", {}, screen, texture.name);
  Color tint = Multiply(color_, contentColor_);
  tint.a *= alpha;
  DrawPicture(screen, texture, tint, mode);
}

// Draws like DrawTexture but records no item, so decoration neither widens LastItemsBounds nor
// shows up in the list of the pass.
void Gui::Ornament(Rect rect, const GuiTexture& texture, GuiScaleMode mode, float alpha) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  Color tint = Multiply(color_, contentColor_);
  tint.a *= alpha;
  DrawPicture(ToScreen(rect), texture, tint, mode);
}

void Gui::OrnamentBox(Rect rect, const GuiStyle& style) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  DrawBackground(ToScreen(ApplyFixedSize(rect, style)), style, Look::Normal);
}

void Gui::OrnamentText(Rect rect, const std::string& text, const GuiStyle& style) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  DrawContentText(ToScreen(ApplyFixedSize(rect, style)), style, text);
}

void Gui::BeginUnderlay() {
  SV_CHECK(inPass_ && !underlay_, "BeginUnderlay twice or outside a pass");
  if (underlay_) return;
  // Items go to channel 1 and underlay boxes to channel 0. Merging puts channel 0 first, so a box
  // drawn after the items, once their bounds are known, still lies beneath them.
  DrawList().ChannelsSplit(2);
  DrawList().ChannelsSetCurrent(1);
  underlay_ = true;
}

// Takes screen coordinates, as LastItemsBounds returns them, so neither the group's origin nor the
// matrix is applied. With no underlay open the box covers whatever was drawn before it.
void Gui::UnderlayBox(Rect screen, const GuiStyle& style) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  if (underlay_) DrawList().ChannelsSetCurrent(0);
  DrawBackground(screen, style, Look::Normal);
  if (underlay_) DrawList().ChannelsSetCurrent(1);
}

void Gui::EndUnderlay() {
  SV_CHECK(underlay_, "EndUnderlay without BeginUnderlay");
  if (!underlay_) return;
  DrawList().ChannelsMerge();
  underlay_ = false;
}

Rect Gui::LastItemsBounds(size_t count) const {
  // A count beyond the recorded items means all of them, and no items give an empty rectangle. Two
  // items at x 10, width 20 and at x 50, width 30 give x 10 and width 70.
  count = std::min(count, items_.size());
  if (count == 0) return {};
  float x0 = items_.back().rect.x, y0 = items_.back().rect.y;
  float x1 = x0 + items_.back().rect.w, y1 = y0 + items_.back().rect.h;
  for (size_t i = items_.size() - count; i < items_.size(); ++i) {
    const Rect& r = items_[i].rect;
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Gui::BeginGroup(Rect rect, const GuiStyle* background) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  // The rectangle is given in the parent's space, so the background and the clip are worked out
  // before the new origin is pushed. A group at x 5 inside one at x 10 gets the origin 15, still
  // without the matrix.
  if (background) DrawBoxItem(rect, {}, nullptr, *background);
  const Rect screen = ToScreen(rect);
  const Vec2 parent = groups_.empty() ? Vec2{} : groups_.back().origin;
  // The last argument intersects the clip with the enclosing one, so a nested group cannot draw
  // outside its parent.
  ImGui::PushClipRect(Min(screen), Max(screen), true);
  groups_.push_back({{parent.x + rect.x, parent.y + rect.y}});
}

void Gui::EndGroup() {
  SV_CHECK(!groups_.empty(), "EndGroup without BeginGroup");
  if (groups_.empty()) return;
  ImGui::PopClipRect();
  groups_.pop_back();
}

void Gui::DrawBoxItem(Rect rect, const std::string& text, const GuiTexture* texture, const GuiStyle& style) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  const Rect screen = ToScreen(ApplyFixedSize(rect, style));
  Record("box", text, screen, texture ? texture->name : std::string());
  DrawBackground(screen, style, Look::Normal);
  if (texture) {
    DrawPicture(Inset(screen, style.padding, matrix_), *texture, Tint(color_, contentColor_),
                GuiScaleMode::ScaleToFit);
  } else {
    DrawContentText(screen, style, text);
  }
}

bool Gui::ButtonItem(Rect rect, const std::string& text, const GuiTexture* texture, const GuiStyle& style) {
  SV_CHECK(inPass_, "GUI item outside a pass");
  const Rect screen = ToScreen(ApplyFixedSize(rect, style));
  const std::string pictureName = texture ? texture->name : std::string();
  Record("button", text, screen, pictureName);
  // The prefix keeps a picture button from sharing an id count with a text button that reads the
  // same as the picture's name.
  const std::string id = NextId("button", texture ? "picture:" + pictureName : text);
  bool pressed = false, hovered = false, held = false;
  if (screen.w > 0 && screen.h > 0) {  // ImGui refuses empty buttons
    ImGui::SetCursorScreenPos(Min(screen));
    pressed = ImGui::InvisibleButton(id.c_str(), ImVec2(screen.w, screen.h));
    hovered = ImGui::IsItemHovered();
    held = ImGui::IsItemActive();
  }
  // The held look needs the pointer over the button. Dragging off it brings back the normal look,
  // in line with ImGui, which reports the press only on a release over the button.
  DrawBackground(screen, style, held && hovered ? Look::Held : (hovered ? Look::Hovered : Look::Normal));
  if (texture) {
    Color tint = Tint(color_, contentColor_);
    if (held && hovered) tint = Multiply(tint, {kHeldDarkening, kHeldDarkening, kHeldDarkening, 1});
    DrawPicture(Inset(screen, style.padding, matrix_), *texture, tint, GuiScaleMode::ScaleToFit);
  } else {
    DrawContentText(screen, style, text);
  }
  return pressed;
}

std::string Gui::TextFieldItem(Rect screen, const std::string& text, int maxLength, const GuiStyle& style) {
  const std::string id = NextId("textfield", {});
  fieldIds_.push_back(id);
  // Asked before InputText runs, because the background has to enter the draw list ahead of the
  // text. The look therefore follows the focus as it stood before this field handled its input.
  const bool editing = ImGui::GetActiveID() == ImGui::GetID(id.c_str());
  DrawBackground(screen, style, editing ? Look::Held : Look::Normal);
  std::string result = text;
  if (screen.w > 0 && screen.h > 0) result = EditText(screen, id, text, maxLength, style);
  // Recorded after the editing, so the item carries the text as it is now.
  Record("textfield", result, screen);
  return result;
}

std::string Gui::EditText(Rect screen, const std::string& id, const std::string& text, int maxLength,
                          const GuiStyle& style) {
  // ImGui draws the text and caret and does the editing; the frame is our own background, so the
  // field's frame is transparent and its padding centres one line vertically.
  const float pixelSize = style.fontSize * FontScale();
  ImFont& font = FontFor(pixelSize, style.bold);
  ImGui::PushFont(&font);
  // The atlas holds certain sizes only, and this scale makes up the difference: a font of 20
  // pixels is scaled by 1.25 for text of 25.
  ImGui::SetWindowFontScale(pixelSize / font.FontSize);
  const float padX = style.padding.left * matrix_.x;
  // In a field 40 pixels high, text of 20 pixels gets 10 above and below; a field lower than its
  // text gets no vertical padding.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padX, std::max(0.0f, (screen.h - pixelSize) * 0.5f)));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
  for (ImGuiCol frame : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive}) {
    ImGui::PushStyleColor(frame, IM_COL32(0, 0, 0, 0));
  }
  ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(Multiply(style.textColor, Tint(color_, contentColor_))));

  // The limit counts bytes, and one more holds the closing zero that InputText needs. A maxLength
  // of 0 or less means 1024, and a longer text is cut to the limit.
  const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : 1024;
  std::vector<char> buffer(limit + 1, '\0');
  std::copy_n(text.begin(), std::min(text.size(), limit), buffer.begin());
  ImGui::SetCursorScreenPos(Min(screen));
  ImGui::SetNextItemWidth(screen.w);
  const bool focusing = focusField_ && id == focusTarget_;
  // Acts on the next widget submitted, so nothing may come between this and InputText.
  if (focusing) ImGui::SetKeyboardFocusHere();
  ImGui::InputText(id.c_str(), buffer.data(), buffer.size());
  if (ImGui::IsItemActive()) {
    fieldActiveThisPass_ = true;
    // Kept beyond the pass, so TypeText can return to this field after it has lost the focus.
    lastActiveField_ = id;
    // Focusing from code selects the whole text; typed text is to be appended instead.
    if (focusing) {
      if (ImGuiInputTextState* state = ImGui::GetInputTextState(ImGui::GetItemID())) state->ClearSelection();
    }
  }

  // Three frame colours and the text colour, then two style variables: the counts have to follow
  // any change to the pushes above, or the style leaks into later items.
  ImGui::PopStyleColor(4);
  ImGui::PopStyleVar(2);
  ImGui::SetWindowFontScale(1);
  ImGui::PopFont();
  return std::string(buffer.data());
}

// [SECTION] Layout rows --------------------------------------------------------------------------

void Gui::BeginArea(Rect rect, float spacing) { layout_.BeginArea(rect, spacing); }
// No End call names the kind it closes: each one ends the innermost open level, so Begin and End
// calls have to nest.
void Gui::EndArea() { layout_.End(); }
void Gui::BeginHorizontal(float spacing) { layout_.BeginGroup(true, spacing); }
void Gui::EndHorizontal() { layout_.End(); }
void Gui::BeginVertical(float spacing) { layout_.BeginGroup(false, spacing); }
void Gui::EndVertical() { layout_.End(); }

bool Gui::LayoutButton(const std::string& text, float width, float height, const GuiStyle* style) {
  const GuiStyle& s = StyleOr(style, "button");
  // The style found here is passed on, so the text is measured and drawn with the same one.
  return Button(layout_.Next(TextSize(text, s), width, height), text, &s);
}

void Gui::LayoutLabel(const std::string& text, float width, float height, const GuiStyle* style) {
  const GuiStyle& s = StyleOr(style, "label");
  Label(layout_.Next(TextSize(text, s), width, height), text, &s);
}

std::string Gui::LayoutTextField(const std::string& text, int maxLength, float width, float height,
                                 const GuiStyle* style) {
  const GuiStyle& s = StyleOr(style, "textfield");
  return TextField(layout_.Next(TextSize(text, s), width, height), text, maxLength, &s);
}

Vec2 Gui::TextSize(const std::string& text, const GuiStyle& style) const {
  // Measured at the font the text will be drawn with; an empty text is one line high.
  const float scale = FontScale() > 0 ? FontScale() : 1.0f;
  const ImFont& font = FontFor(style.fontSize * scale, style.bold);
  const ImVec2 size = MeasureGuiText(font, style.fontSize * scale, text, 0);
  // Pixels are divided back into GUI units: a text 80 pixels wide at scale 2 is 40 units, or 50
  // with a padding of 5 on both sides. A fixed size below replaces that sum, padding included.
  Vec2 natural{size.x / scale, std::max(size.y / scale, style.fontSize)};
  natural.x += style.padding.left + style.padding.right;
  natural.y += style.padding.top + style.padding.bottom;
  if (style.fixedWidth > 0) natural.x = style.fixedWidth;
  if (style.fixedHeight > 0) natural.y = style.fixedHeight;
  return natural;
}

// [SECTION] Drawing helpers ----------------------------------------------------------------------

Rect Gui::ToScreen(Rect rect) const {
  const Vec2 origin = groups_.empty() ? Vec2{} : groups_.back().origin;
  // The group's origin is added before scaling: x 5 in a group at 10 under a matrix of 2 lands on
  // pixel 30.
  return {(origin.x + rect.x) * matrix_.x, (origin.y + rect.y) * matrix_.y, rect.w * matrix_.x,
          rect.h * matrix_.y};
}

// Fixed sizes are in GUI units, so callers apply this before ToScreen and the matrix scales the
// result.
Rect Gui::ApplyFixedSize(Rect rect, const GuiStyle& style) const {
  if (style.fixedWidth > 0) rect.w = style.fixedWidth;
  if (style.fixedHeight > 0) rect.h = style.fixedHeight;
  return rect;
}

// The smaller axis decides, so text does not outgrow its rectangle under uneven scaling: 2 across
// and 1.5 down give 1.5. The sign of a mirrored axis is dropped.
float Gui::FontScale() const { return std::min(std::fabs(matrix_.x), std::fabs(matrix_.y)); }

const GuiStyle& Gui::StyleOr(const GuiStyle* style, const char* name) const {
  return style ? *style : skin_.Get(name);
}

std::string Gui::NextId(const char* kind, const std::string& key) {
  // The same item keeps its id from pass to pass while items before it come and go.
  const std::string base = std::string(kind) + ":" + key;
  // Counts the uses of one kind and key within the pass: two OK buttons become ##button:OK#0 and
  // ##button:OK#1, so only their order among themselves matters. The leading ## keeps ImGui from
  // drawing the id as a label beside a text field.
  const int use = idUses_[base]++;
  return "##" + base + "#" + std::to_string(use);
}

void Gui::Record(const char* kind, const std::string& text, Rect screen, const std::string& texture) {
  items_.push_back({kind, text, screen, texture});
}

Color Gui::Tint(Color base, Color layer) const { return Multiply(base, layer); }

ImDrawList& Gui::DrawList() const { return *ImGui::GetWindowDrawList(); }

ImFont& Gui::FontFor(float pixelSize, bool bold) const { return *fonts_->Nearest(pixelSize, bold); }

void Gui::DrawBackground(Rect screen, const GuiStyle& style, Look look) {
  const Color tint = Tint(color_, backgroundColor_);
  const float rounding = style.cornerRadius * FontScale();
  if (style.backgroundTexture.valid()) {
    // A style with its own held picture shows that one undimmed; otherwise the normal picture is
    // darkened. Hovering changes nothing on a picture background.
    const bool heldPicture = look == Look::Held && style.heldTexture.valid();
    const float shade = look == Look::Held && !heldPicture ? kHeldDarkening : 1.0f;
    const GuiTexture& picture = heldPicture ? style.heldTexture : style.backgroundTexture;
    const Color shaded = Multiply(tint, {shade, shade, shade, 1});
    if (style.fitBackground) {
      DrawPicture(screen, picture, shaded, GuiScaleMode::ScaleToFit);
    } else {
      DrawSlicedPicture(screen, picture, style.slices, shaded);
    }
  } else {
    Color fill = style.background;
    // An alpha of 0 means that the style has no colour for this look, and the normal background
    // stays.
    if (look == Look::Hovered && style.hoverBackground.a > 0) fill = style.hoverBackground;
    if (look == Look::Held && style.activeBackground.a > 0) fill = style.activeBackground;
    if (fill.a > 0) DrawList().AddRectFilled(Min(screen), Max(screen), ToImColor(Multiply(fill, tint)), rounding);
  }
  if (style.borderWidth > 0 && style.borderColor.a > 0) {
    DrawList().AddRect(Min(screen), Max(screen), ToImColor(Multiply(style.borderColor, tint)), rounding, 0,
                       style.borderWidth * FontScale());
  }
}

void Gui::DrawSlicedPicture(Rect screen, const GuiTexture& texture, const GuiInsets& slices, Color tint) {
  const Vec2 px = texture.pixels;
  const float across = slices.left + slices.right, down = slices.top + slices.bottom;
  // Nine pieces need a border on both axes and a middle left between the borders; failing that,
  // the whole picture is stretched. The test also keeps zero out of the divisions below.
  if (across <= 0 || down <= 0 || px.x <= across || px.y <= down || screen.w <= 0 || screen.h <= 0) {
    DrawPicture(screen, texture, tint, GuiScaleMode::StretchToFill);
    return;
  }
  if (!texture.valid() || tint.a <= 0) return;
  // The border keeps the picture's shape at the matrix scale, smaller when the rectangle is too
  // small for it; the middle row and column stretch.
  // Every edge lands on a whole pixel: a renderer that draws each piece as a whole-pixel rectangle
  // would otherwise leave a column or row between pieces that neither covers, a seam.
  const float scale = std::min({FontScale(), screen.w / across, screen.h / down});
  // With borders of 10 on every side, a rectangle of 100 by 15 at the origin and a matrix of 1,
  // the scale is 15 / 20 = 0.75 and each border 7.5 pixels. The columns then break at 0, 8, 93 and
  // 100 and the rows at 0, 8, 8 and 15, so the middle row is empty and skipped.
  const float xs[4] = {std::round(screen.x), std::round(screen.x + slices.left * scale),
                       std::round(screen.x + screen.w - slices.right * scale), std::round(screen.x + screen.w)};
  const float ys[4] = {std::round(screen.y), std::round(screen.y + slices.top * scale),
                       std::round(screen.y + screen.h - slices.bottom * scale), std::round(screen.y + screen.h)};
  // Texture positions depend on the picture alone, not on the scale: borders of 10 in a picture 30
  // pixels wide give 0, 1/3, 2/3 and 1.
  const float us[4] = {0, slices.left / px.x, 1 - slices.right / px.x, 1};
  const float vs[4] = {0, slices.top / px.y, 1 - slices.bottom / px.y, 1};
  const GuiTextureId id = TextureId(texture);
  const ImU32 colour = ToImColor(tint);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      DrawList().AddImage(id, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                          {us[column + 1], vs[row + 1]}, colour);
    }
  }
}

void Gui::DrawContentText(Rect screen, const GuiStyle& style, const std::string& text) {
  if (text.empty()) return;
  std::string shown = text;
  if (style.upperCase) {
    // Only a to z change. Other bytes, among them the parts of longer UTF-8 characters, pass
    // through untouched.
    for (char& c : shown) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  float pixelSize = style.fontSize * FontScale();
  const Rect inner = Inset(screen, style.padding, matrix_);
  if (style.shrinkToFit && !style.wordWrap && pixelSize > 0) {
    // Round-ended backgrounds leave less room than the rectangle: keep clear of the ends.
    const float room = inner.w - (style.backgroundTexture.valid() ? screen.h * 0.3f : 0.0f);
    // The width grows in step with the size, so one division is enough: text of 20 pixels that
    // measures 200 in a room of 150 is drawn at 15. The font is looked up again afterwards, as
    // another atlas size may now be nearer.
    const float width = MeasureGuiText(FontFor(pixelSize, style.bold), pixelSize, shown, 0).x;
    if (width > room && room > 0) pixelSize *= room / width;
  }
  const ImFont& font = FontFor(pixelSize, style.bold);
  if (style.textShadow.a > 0) {
    // The shadow is drawn first, so the text lies over it. It moves straight down, by at least one
    // pixel so that it still shows at small scales.
    const float drop = std::max(1.0f, FontScale());
    const Color shadow = Multiply(style.textShadow, Tint(color_, contentColor_));
    DrawGuiText(DrawList(), font, pixelSize, {inner.x, inner.y + drop}, {inner.x + inner.w, inner.y + inner.h + drop},
                style.alignment, style.wordWrap, ToImColor(shadow), shown);
  }
  const Color color = Multiply(style.textColor, Tint(color_, contentColor_));
  DrawGuiText(DrawList(), font, pixelSize, Min(inner), Max(inner), style.alignment, style.wordWrap,
              ToImColor(color), shown);
}

void Gui::DrawPicture(Rect screen, const GuiTexture& texture, Color tint, GuiScaleMode mode) {
  if (!texture.valid() || tint.a <= 0 || screen.w <= 0 || screen.h <= 0) return;
  ImVec2 uv0(0, 0), uv1(1, 1);
  Rect target = screen;
  const Vec2 px = texture.pixels;
  if (mode != GuiScaleMode::StretchToFill && px.x > 0 && px.y > 0) {
    const float pictureAspect = px.x / px.y;
    const float boxAspect = screen.w / screen.h;
    if (mode == GuiScaleMode::ScaleToFit) {
      // The side that runs out first sets the size: a picture of 200 by 100 in a box of 100 by 100
      // becomes 100 by 50, centred 25 pixels down.
      const float w = pictureAspect > boxAspect ? screen.w : screen.h * pictureAspect;
      const float h = pictureAspect > boxAspect ? screen.w / pictureAspect : screen.h;
      target = {screen.x + (screen.w - w) * 0.5f, screen.y + (screen.h - h) * 0.5f, w, h};
    } else if (pictureAspect > boxAspect) {  // crop the sides
      // The same picture of 200 by 100 filling a square box keeps half its width, from 0.25 to
      // 0.75 of the texture.
      const float keep = boxAspect / pictureAspect;
      uv0.x = (1 - keep) * 0.5f;
      uv1.x = 1 - uv0.x;
    } else {  // crop top and bottom
      const float keep = pictureAspect / boxAspect;
      uv0.y = (1 - keep) * 0.5f;
      uv1.y = 1 - uv0.y;
    }
  }
  DrawList().AddImage(TextureId(texture), Min(target), Max(target), uv0, uv1, ToImColor(tint));
}

// [SECTION] Rendering access ---------------------------------------------------------------------

ImDrawData* Gui::DrawData() const {
  // Draw data exists only between the end of one pass and the start of the next, so nothing is
  // returned before the first pass or while one is open.
  if (!hadPass_ || inPass_) return nullptr;
  MakeCurrent();
  return ImGui::GetDrawData();
}

const GuiTexture* Gui::TextureFor(GuiTextureId id) const {
  // Reverses TextureId. Id 0, the font atlas, becomes -1 and gives nullptr, as does an id beyond
  // this pass's pictures. The pointer leads into a vector, so it must not be kept while further
  // pictures are drawn.
  const intptr_t index = reinterpret_cast<intptr_t>(id) - 1;
  if (index < 0 || static_cast<size_t>(index) >= textures_.size()) return nullptr;
  return &textures_[static_cast<size_t>(index)];
}

GuiTextureId Gui::TextureId(const GuiTexture& texture) {
  // Pictures are told apart by name: a second one with the same name in a pass gets the id and the
  // data of the first. BeginPass clears the table, so an id must not be kept for the next pass.
  auto [it, added] = textureIndex_.try_emplace(texture.name, textures_.size());
  if (added) textures_.push_back(texture);
  return reinterpret_cast<GuiTextureId>(static_cast<intptr_t>(it->second + 1));
}

ImFontAtlas& Gui::Fonts() const {
  MakeCurrent();
  return *ImGui::GetIO().Fonts;
}

}  // namespace sv
