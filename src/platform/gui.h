#pragma once
// The game's immediate-mode GUI: boxes, buttons, labels, text fields and pictures at rectangles,
// groups, a scaling matrix, colours and layout rows, drawn through Dear ImGui. It works the same in
// the window and headless, and records every item of the last pass so that tests and QA scripts can
// read what was shown and press buttons by their text through ImGui's own input path.
//
// Coordinates: GUI units are multiplied by the matrix (SetMatrix) to give screen pixels of the
// render target (top-left origin, y down). Rectangles inside a group are relative to the group.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/gui_input_queue.h"
#include "platform/gui_layout.h"
#include "platform/gui_style.h"

struct ImGuiContext;
struct ImDrawData;
struct ImDrawList;
struct ImFontAtlas;
struct ImFont;

namespace sv {

class GuiFonts;

// One item drawn in a pass, as recorded for tests and the QA script.
struct GuiItem {
  std::string kind;     // "box", "button", "label", "textfield", "texture", "combo"
  std::string text;     // the text shown (a text field's value, a combo's label); empty for pictures
  Rect rect;            // screen pixels
  std::string texture;  // art name of the picture, empty for text items
  std::vector<std::string> choices;  // a combo's items
  std::string chosen;                // the item a combo shows
};

// Where a combo's open list goes and what its items show.
struct GuiComboList {
  float top = -1;                     // GUI units (the combo's group); negative: under the head
  std::vector<GuiTexture> swatches;   // a picture per item at the left of its row; may be short
};

// How DrawTexture fits a picture into its rectangle.
enum class GuiScaleMode {
  StretchToFill,  // fill the rectangle, ignoring the aspect ratio
  ScaleAndCrop,   // fill the rectangle keeping the aspect ratio, cropping the overflow
  ScaleToFit,     // the largest size with the aspect ratio that fits, centred
};

// The ImGui texture id of a picture (ImGui's ImTextureID); null is the font atlas.
using GuiTextureId = void*;

class Gui {
 public:
  Gui();
  ~Gui();
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;
  // Why the game's font is missing from the GUI (ImGui's own font stands in); empty when loaded.
  const std::string& FontProblem() const;

  // --- Pass -----------------------------------------------------------------------------------
  // Starts a pass over a target of `screenSize` pixels. Resets the matrix to 1, the colours to
  // white and the skin to the pass skin. `dt` is the frame time in seconds.
  void BeginPass(Vec2 screenSize, const GuiPointer& pointer, float dt);
  // Ends the pass: runs the overlay, builds the draw data and keeps the recorded items.
  void EndPass();
  bool InPass() const { return inPass_; }
  Vec2 ScreenSize() const { return screenSize_; }

  // --- Keyboard -------------------------------------------------------------------------------
  // Text typed on the keyboard (UTF-8), for the text field that has the keyboard.
  void AddInputCharacters(const std::string& utf8);
  // An editing key pressed once (held for one pass).
  void PressKey(GuiKey key);
  // Types into the focused text field of the last pass (its first one when none has the
  // keyboard), focusing it first. False when the last pass drew no text field.
  bool TypeText(const std::string& utf8);
  bool TypingPending() const { return input_.TypingPending(); }
  // A text field (the game's or an overlay's) had the keyboard in the last pass: the window front
  // end turns text input on then.
  bool WantsTextInput() const;

  // --- State (reset at BeginPass) -------------------------------------------------------------
  void SetMatrix(Vec3 scale) { matrix_ = scale; }
  Vec3 Matrix() const { return matrix_; }
  // Tints backgrounds and contents alike.
  void SetColor(Color color) { color_ = color; }
  Color GetColor() const { return color_; }
  // Tints the backgrounds of boxes, buttons and fields.
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  Color GetBackgroundColor() const { return backgroundColor_; }
  // Tints texts and pictures.
  void SetContentColor(Color color) { contentColor_ = color; }
  Color GetContentColor() const { return contentColor_; }
  // The skin of this pass; items drawn without a style use its "box", "button", "label" and
  // "textfield" styles.
  GuiSkin& Skin() { return skin_; }
  void SetSkin(const GuiSkin& skin) { skin_ = skin; }
  // The skin every pass starts with: the game's own (GuiSkin::Default) unless set here.
  void SetPassSkin(const GuiSkin& skin) { passSkin_ = skin; }

  // --- Items (rectangles in GUI units, relative to the current group) -------------------------
  void Box(Rect rect, const std::string& text, const GuiStyle* style = nullptr);
  void Box(Rect rect, const GuiTexture& texture, const GuiStyle* style = nullptr);
  // True in the pass in which the pointer is released over the button after going down on it.
  bool Button(Rect rect, const std::string& text, const GuiStyle* style = nullptr);
  // A picture button without a style is the picture alone (the skin's "picturebutton").
  bool Button(Rect rect, const GuiTexture& texture, const GuiStyle* style = nullptr);
  void Label(Rect rect, const std::string& text, const GuiStyle* style = nullptr);
  // A horizontal slider from `min` to `max`; returns the value after this pass's dragging. Drawn
  // with the skin's "slidertrack", "sliderfill" (up to the value) and "sliderthumb".
  float HorizontalSlider(Rect rect, float value, float min, float max);
  // A one-line text field; returns the text after this pass's editing. At most maxLength bytes.
  std::string TextField(Rect rect, const std::string& text, int maxLength, const GuiStyle* style = nullptr);
  // A drop-down: a button showing items[selected] that opens the list of items below it. Returns
  // the index chosen in this pass, else `selected`. Recorded as a "combo" item named `label`.
  // `list` may move the open list and give each item a swatch picture.
  int Combo(Rect rect, const std::string& label, const std::vector<std::string>& items, int selected,
            const GuiStyle* style = nullptr, const GuiComboList* list = nullptr);
  // A picture, tinted by the colour and the content colour, times `alpha`.
  void DrawTexture(Rect rect, const GuiTexture& texture, GuiScaleMode mode = GuiScaleMode::StretchToFill,
                   float alpha = 1);
  // Ornaments dress a screen without being items: drawn like DrawTexture, a style's background
  // and Label, but not recorded, so the items a screen shows (and QA scripts read) stay its own.
  void Ornament(Rect rect, const GuiTexture& texture, GuiScaleMode mode = GuiScaleMode::StretchToFill,
                float alpha = 1);
  void OrnamentBox(Rect rect, const GuiStyle& style);
  void OrnamentText(Rect rect, const std::string& text, const GuiStyle& style);
  // Between BeginUnderlay and EndUnderlay, UnderlayBox draws a style's background (a plate) at a
  // rectangle of screen pixels under every item drawn since BeginUnderlay; outside, over them.
  void BeginUnderlay();
  void UnderlayBox(Rect screen, const GuiStyle& style);
  void EndUnderlay();
  // The rectangle (screen pixels) around the last `count` items of this pass; empty when none.
  Rect LastItemsBounds(size_t count) const;
  // A group: following rectangles are relative to its corner and clipped to it. A style draws the
  // group's background as an empty box.
  void BeginGroup(Rect rect, const GuiStyle* background = nullptr);
  void EndGroup();

  // --- Layout rows ------------------------------------------------------------------------------
  // An area of automatically placed items, stacked from the top; `spacing` between items.
  void BeginArea(Rect rect, float spacing = 4);
  void EndArea();
  void BeginHorizontal(float spacing = 4);
  void EndHorizontal();
  void BeginVertical(float spacing = 4);
  void EndVertical();
  // Sizes of 0 take the text's own size (a vertical group stretches the width).
  bool LayoutButton(const std::string& text, float width = 0, float height = 0, const GuiStyle* style = nullptr);
  void LayoutLabel(const std::string& text, float width = 0, float height = 0, const GuiStyle* style = nullptr);
  std::string LayoutTextField(const std::string& text, int maxLength, float width = 0, float height = 0,
                              const GuiStyle* style = nullptr);
  void Space(float units) { layout_.Space(units); }
  void FlexibleSpace() { layout_.FlexibleSpace(); }

  // Size of `text` in a style (padding included), in GUI units.
  Vec2 TextSize(const std::string& text, const GuiStyle& style) const;

  // --- Recording and injected input -------------------------------------------------------------
  const std::vector<GuiItem>& LastPassItems() const { return lastItems_; }
  // Clicks the first button of the last pass showing `text` (or, failing that, the picture named
  // `text`): pointer down at its centre in the next pass, up in the one after, where the button
  // returns true. False when no such button was drawn.
  bool PressButton(const std::string& text);
  bool PressPending() const { return input_.ClickPending() || !chosen_.empty(); }
  // Chooses `item` of the combo labelled `label` in the last pass: that combo returns it in the
  // next pass. False when no such combo, or no such item of it, was drawn.
  bool ChooseItem(const std::string& label, const std::string& item);

  // --- Rendering and the developer overlay -----------------------------------------------------
  // The draw data of the last pass, valid until the next BeginPass; null before the first pass.
  ImDrawData* DrawData() const;
  // The picture behind a texture id of the last pass; null for the font atlas or an unknown id.
  const GuiTexture* TextureFor(GuiTextureId id) const;
  // Registers a picture for this pass and returns its id (for ImGui::Image in an overlay).
  GuiTextureId TextureId(const GuiTexture& texture);
  ImFontAtlas& Fonts() const;
  // Counts the font atlas's rebuilds: a renderer holding a texture of an older one makes it again.
  int FontGeneration() const { return fontGeneration_; }
  ImGuiContext* Context() const { return context_; }
  // Called inside every pass after the game's items, with the context current: a developer
  // overlay opens its own ImGui windows there.
  void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

 private:
  struct GroupFrame {
    Vec2 origin;  // GUI units, absolute
  };
  enum class Look { Normal, Hovered, Held };

  void MakeCurrent() const;
  void LoadFonts(float largest);
  void FeedInput(const GuiPassInput& input, float dt);
  void OpenPassWindow();
  Rect ToScreen(Rect rect) const;
  Rect ApplyFixedSize(Rect rect, const GuiStyle& style) const;
  float FontScale() const;
  const GuiStyle& StyleOr(const GuiStyle* style, const char* name) const;
  std::string NextId(const char* kind, const std::string& key);
  void Record(const char* kind, const std::string& text, Rect screen, const std::string& texture = {});

  Color Tint(Color base, Color layer) const;
  void DrawBackground(Rect screen, const GuiStyle& style, Look look);
  void DrawSlicedPicture(Rect screen, const GuiTexture& texture, const GuiInsets& slices, Color tint);
  void DrawSlider(Rect screen, float t, bool held);
  void DrawContentText(Rect screen, const GuiStyle& style, const std::string& text);
  void DrawPicture(Rect screen, const GuiTexture& texture, Color tint, GuiScaleMode mode);
  void DrawBoxItem(Rect rect, const std::string& text, const GuiTexture* texture, const GuiStyle& style);
  bool ButtonItem(Rect rect, const std::string& text, const GuiTexture* texture, const GuiStyle& style);
  std::string TextFieldItem(Rect screen, const std::string& text, int maxLength, const GuiStyle& style);
  std::string EditText(Rect screen, const std::string& id, const std::string& text, int maxLength,
                       const GuiStyle& style);
  ImDrawList& DrawList() const;
  ImFont& FontFor(float pixelSize, bool bold) const;

  ImGuiContext* context_ = nullptr;
  std::unique_ptr<GuiFonts> fonts_;
  int fontGeneration_ = 0;
  std::function<void()> overlay_;

  bool inPass_ = false;
  bool underlay_ = false;
  bool hadPass_ = false;
  Vec2 screenSize_;
  Vec3 matrix_{1, 1, 1};
  Color color_, backgroundColor_, contentColor_;
  GuiSkin skin_;
  GuiSkin passSkin_;
  std::vector<GroupFrame> groups_;
  GuiLayout layout_;

  std::vector<GuiItem> items_, lastItems_;
  std::vector<GuiTexture> textures_;
  std::map<std::string, size_t> textureIndex_;
  std::map<std::string, int> idUses_;

  GuiInputQueue input_;
  bool fieldActive_ = false;          // a text field had the keyboard at the end of the last pass
  bool fieldActiveThisPass_ = false;
  bool focusField_ = false;           // this pass focuses focusTarget_ for queued typing
  std::string focusTarget_;           // id of the field that typing goes to
  std::string lastActiveField_;       // id of the field that last had the keyboard
  std::vector<std::string> fieldIds_, lastFieldIds_;
  std::map<std::string, bool> openCombos_;  // by label: the list is shown
  std::map<std::string, int> chosen_;       // by label: an item chosen from a script
};

}  // namespace sv
