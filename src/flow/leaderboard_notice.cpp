/*
 * Draws a centred picture with two caption lines under it where the leaderboard rows would be. A
 * lookup turns the notice into a picture name and texts, the layout is worked out in screen
 * pixels, and the results are divided by the GUI matrix just before drawing. Nothing is kept
 * between calls.
 */
#include "flow/leaderboard_notice.h"

#include <algorithm>

#include "platform/gui.h"

namespace sv {
namespace {

constexpr Vec2 kPicturePixels{300, 220};  // both pictures' natural size
constexpr float kPictureShare = 0.7f;     // of the area's height
constexpr float kPictureGrowth = 1.3f;    // at most this many times the natural size
constexpr float kHeadlineHeight = 34;     // screen pixels
constexpr float kSubtitleHeight = 24;
const Color kSubtitleColour{0.79f, 0.76f, 0.9f, 1};

struct NoticeLook {
  const char* picture;
  const char* headline;
  const char* subtitle;
};

NoticeLook LookOf(BoardNotice notice) {
  switch (notice) {
    case BoardNotice::EmptyToJoin: return {"gui_board_empty", "Be the first on the board", "Save a name to post your coins"};
    case BoardNotice::EmptyPosted: return {"gui_board_empty", "Be the first on the board", "Your coins are on their way"};
    case BoardNotice::Offline:
      return {"gui_board_offline", "No connection", "Close with X and open the board again to retry"};
    case BoardNotice::None: break;
  }
  // The null picture is what makes DrawBoardNotice draw nothing.
  return {nullptr, nullptr, nullptr};
}

GuiStyle HeadlineStyle(Gui& gui, float scale) {
  GuiStyle s = gui.Skin().Get("title");
  // Dividing by the matrix scale cancels the scaling at drawing: at a scale of 2 this is 11.5
  // units, again 23 pixels on screen.
  s.fontSize = 23 / scale;
  return s;
}

GuiStyle SubtitleStyle(Gui& gui, float scale) {
  GuiStyle s = gui.Skin().Get("label");
  s.fontSize = 15 / scale;
  s.wordWrap = false;
  s.shrinkToFit = true;
  s.alignment = GuiAlign::MiddleCenter;
  s.textColor = kSubtitleColour;
  return s;
}

}  // namespace

void DrawBoardNotice(Gui& gui, BoardNotice notice, Rect area) {
  const NoticeLook look = LookOf(notice);
  if (!look.picture) return;
  const Vec3 m = gui.Matrix();
  const float captions = kHeadlineHeight + kSubtitleHeight;
  // The captions take their 58 pixels first. An area 400 high leaves 342, so the picture is 239.4
  // high; from about 467 on, the cap of 286 holds.
  const float height = std::min(kPicturePixels.y * kPictureGrowth, (area.h - captions) * kPictureShare);
  // An area no taller than the captions leaves no room for a picture, and the captions are dropped
  // with it.
  if (height <= 0) return;
  const float width = height * kPicturePixels.x / kPicturePixels.y;
  const float top = area.y + (area.h - height - captions) * 0.5f;
  // Ornaments take GUI units: the screen pixels are divided by the matrix.
  auto units = [&](Rect px) { return Rect{px.x / m.x, px.y / m.y, px.w / m.x, px.h / m.y}; };
  gui.Ornament(units({area.x + (area.w - width) * 0.5f, top, width, height}), {look.picture, kPicturePixels},
               GuiScaleMode::ScaleToFit);
  const float textTop = top + height;
  gui.OrnamentText(units({area.x, textTop, area.w, kHeadlineHeight}), look.headline, HeadlineStyle(gui, m.y));
  gui.OrnamentText(units({area.x, textTop + kHeadlineHeight, area.w, kSubtitleHeight}), look.subtitle,
                   SubtitleStyle(gui, m.y));
}

}  // namespace sv
