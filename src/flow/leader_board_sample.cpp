#include "flow/leader_board_sample.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/leaderboard_client.h"
#include "profile/bonus_holders.h"

namespace sv {

namespace {

constexpr const char* kPlayerNameKey = "playerName";
constexpr float kFontSize = 13;
constexpr int kNameLength = 20;
// The rows keep clear of the background's gold frame and of the close button's row.
constexpr float kTopMargin = 24;
constexpr float kSideMargin = 10;
constexpr const char* kConnectionNotice = "Please check internet connection";
// The text field cannot hold characters outside the Basic Multilingual Plane (emoji among them)
// and turns each into U+FFFD, so two such names would collide: a name holding it is refused here.
constexpr std::string_view kLostCharacter = "\xEF\xBF\xBD";
constexpr const char* kLostCharacterNotice = "Emoji and rare symbols cannot be used in a name";
const Color kWhite{1, 1, 1, 1};
const Color kYellow{1, 0.92f, 0.016f, 1};
const Color kGold{1, 0.84f, 0.29f, 1};
constexpr float kMedalSize = 22;  // GUI units, over the rank of the first three rows
constexpr float kPlateMargin = 2;  // screen pixels the row plates reach beyond their labels
constexpr float kPanelMargin = 8;  // screen pixels the name entry's panel reaches beyond its rows
constexpr float kRowGap = 4;       // GUI units between rows (the layout's spacing)
constexpr float kWaitingRowAlpha = 0.3f;
constexpr float kNoticeBottom = 0.74f;  // of the screen height: the background's trophy starts below
constexpr float kNoticeWaitingAlpha = 0.45f;

// The holder's coins truncated toward zero, kept inside the integer range.
int32_t TruncatedCoins(float coins) {
  // Infinity and NaN become 0. The limits are compared as doubles, which hold them exactly, before
  // the cast, because casting an out-of-range value is undefined: 12.9 gives 12, -3.7 gives -3 and
  // 3e9 gives 2147483647.
  if (!std::isfinite(coins)) return 0;
  const double t = std::trunc(static_cast<double>(coins));
  if (t >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (t <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

}  // namespace

Task LeaderBoardSample::OnFirstActivation() {
  gs = gameState::enterscore;
  dl = LeaderboardClient::FindInScene(engine());
  if (!dl) co_return;
  // A player without a stored name has nothing to post yet, so just the list is requested.
  if (!engine().prefs().HasKey(kPlayerNameKey)) {
    dl->RequestList();
    co_return;
  }
  playerName = engine().prefs().GetString(kPlayerNameKey);
  gs = gameState::leaderboard;
  // The score must be refreshed before Submit, as totalScore is still 0 until then.
  RefreshScore();
  dl->Submit(playerName, totalScore);
}

void LeaderBoardSample::OnFrame() {
  if (engine().input().BackPressedThisFrame()) engine().LoadScene("Reelhaven");
}

void LeaderBoardSample::RefreshScore() {
  totalScore = TruncatedCoins(Score::coins(engine()));
  scoreTempCoins = totalScore;
}

void LeaderBoardSample::OnGui(Gui& gui) {
  for (const char* style : {"button", "label"}) gui.Skin().Edit(style).fontSize = kFontSize;
  gui.Skin().Edit("label").alignment = GuiAlign::MiddleCenter;
  gui.Skin().Edit("textfield").alignment = GuiAlign::MiddleLeft;
  const Vec2 screen = gui.ScreenSize();
  gui.SetMatrix({screen.x / native_width, screen.y / native_height, 1});
  const Rect all{0, 0, native_width, native_height};
  if (backGroundImage.valid()) gui.DrawTexture(all, backGroundImage);
  gui.BeginArea({kSideMargin, kTopMargin, native_width - 2 * kSideMargin, native_height - kTopMargin});
  gui.BeginUnderlay();
  gui.BeginVertical();
  RefreshScore();
  if (dl) scoreList = dl->list();
  if (gs == gameState::enterscore) EnterScore(gui);
  if (gs == gameState::leaderboard) OwnPosition(gui);
  Board(gui);
  gui.EndVertical();
  gui.EndUnderlay();
  gui.EndArea();
  if (gui.Button({320, 2, 28, 20}, "X", &gui.Skin().Get("closebutton"))) engine().LoadScene("Reelhaven");
}

void LeaderBoardSample::EnterScore(Gui& gui) {
  gui.LayoutLabel("Total Score: " + std::to_string(totalScore));
  const Rect first = gui.LastItemsBounds(1);
  EnterScoreRows(gui);
  // The name entry sits on a framed panel whose narrow rim leaves its labels clear.
  const Rect last = gui.LastItemsBounds(1);
  const float bottom = std::max(first.y + first.h, last.y + last.h);
  gui.UnderlayBox({first.x - kPanelMargin, first.y - kPanelMargin, first.w + 2 * kPanelMargin,
                   bottom - first.y + 2 * kPanelMargin},
                  gui.Skin().Get("slimbox"));
}

void LeaderBoardSample::EnterScoreRows(Gui& gui) {
  if (currentScore.error && currentScore.refusal.empty()) {
    gui.LayoutLabel(kConnectionNotice);
    return;
  }
  gui.BeginHorizontal();
  gui.LayoutLabel("Your Name: ");
  playerName = gui.LayoutTextField(playerName, kNameLength, 100);
  gui.LayoutLabel("");
  if (gui.LayoutButton("Save Score", 80) && !playerName.empty() && playerName.find(kLostCharacter) == std::string::npos)
    SaveName();
  if (isButtonSave && dl && dl->singleEntryLoaded()) TakeLookUp();
  gui.LayoutLabel("", 30);
  gui.EndHorizontal();
  if (exist) gui.LayoutLabel("Player name alredy exist");
  else if (const std::string problem = NameProblem(); !problem.empty()) gui.LayoutLabel(problem);
}

std::string LeaderBoardSample::NameProblem() const {
  if (playerName.find(kLostCharacter) != std::string::npos) return kLostCharacterNotice;
  if (currentScore.error && !refusedName.empty() && playerName == refusedName) return currentScore.refusal;
  return "";
}

// While isButtonSave is set a look-up is pending, and further presses do not start another.
// EnterScore hands over to TakeLookUp once the client reports its single entry loaded.
void LeaderBoardSample::SaveName() {
  if (!dl) return;
  if (!isButtonSave) dl->LookUp(playerName);
  isButtonSave = true;
  if (dl->publicCode.empty()) engine().log().Error("You forgot to set the publicCode variable");
  if (dl->privateCode.empty()) engine().log().Error("You forgot to set the privateCode variable");
  exist = false;
}

void LeaderBoardSample::TakeLookUp() {
  currentScore = dl->singleEntry();
  if (!currentScore.refusal.empty()) refusedName = playerName;
  if (!currentScore.error) {
    // A name this player posted under before is its own, not taken.
    if (currentScore.playerName.empty() || currentScore.ownName) {
      dl->Submit(playerName, totalScore);
      engine().prefs().SetString(kPlayerNameKey, playerName);
      postingNewName = true;
      gs = gameState::leaderboard;
    } else {
      exist = true;
    }
  }
  isButtonSave = false;
}

void LeaderBoardSample::TakeNameBack() {
  engine().prefs().DeleteKey(kPlayerNameKey);
  gs = gameState::enterscore;
}

void LeaderBoardSample::OwnPosition(Gui& gui) {
  if (!dl || !dl->singleEntryLoaded()) return;
  currentScore = dl->singleEntry();
  const bool postedNewName = std::exchange(postingNewName, false);
  if (currentScore.nameTaken) {
    // Another player owns the name, new or kept from before: the row asks for another, as a
    // lookup that finds the name taken does.
    TakeNameBack();
    exist = true;
    return;
  }
  if (postedNewName && !currentScore.refusal.empty()) {
    // The service refused the name just chosen: it is not kept, and the row asks for another.
    TakeNameBack();
    refusedName = playerName;
    return;
  }
  if (currentScore.error) {
    gui.LayoutLabel("");
    gui.LayoutLabel(currentScore.refusal.empty() ? std::string(kConnectionNotice) : currentScore.refusal);
    return;
  }
  if (playerName.empty()) return;
  GuiStyle caption = gui.Skin().Get("title");
  caption.fontSize = kFontSize;  // the row keeps the label's height
  caption.padding = gui.Skin().Get("label").padding;
  gui.LayoutLabel("Your position", 0, 0, &caption);
  gui.SetContentColor(kYellow);
  EntryRow(gui, std::to_string(currentScore.position), currentScore.playerName, std::to_string(currentScore.score),
           RowLook::Own);
  gui.SetContentColor(kWhite);
}

void LeaderBoardSample::EntryRow(Gui& gui, const std::string& rank, const std::string& name,
                                 const std::string& score, RowLook look) {
  GuiStyle text = gui.Skin().Get("label");
  text.bold = look != RowLook::Plain;
  gui.BeginHorizontal();
  gui.LayoutLabel(rank, 40, 0, &text);
  gui.LayoutLabel(name, 190, 0, &text);
  gui.LayoutLabel(score, 110, 0, &text);
  gui.EndHorizontal();
  if (look == RowLook::Header) return;
  const Rect row = gui.LastItemsBounds(3);
  gui.UnderlayBox({row.x - kPlateMargin, row.y - kPlateMargin, row.w + 2 * kPlateMargin, row.h + 2 * kPlateMargin},
                  gui.Skin().Get(look == RowLook::Own ? "ownplate" : "plate"));
  DrawMedal(gui, rank, row);
}

// Until the board has rows, faint empty plates stand where they will be; a short board keeps its
// free places the same way, so the screen reads as a board with room on it.
void LeaderBoardSample::DrawWaitingRows(Gui& gui, Rect above, int rows, float margin) {
  const Color background = gui.GetBackgroundColor();
  gui.SetBackgroundColor({1, 1, 1, kWaitingRowAlpha});
  const float pitch = above.h + kRowGap * gui.Matrix().y;
  for (int row = 1; row <= rows; ++row)
    gui.UnderlayBox({above.x - margin, above.y + pitch * static_cast<float>(row) - margin, above.w + 2 * margin,
                     above.h + 2 * margin},
                    gui.Skin().Get("plate"));
  gui.SetBackgroundColor(background);
}

void LeaderBoardSample::DrawMedal(Gui& gui, const std::string& rank, Rect row) {
  static const GuiTexture kMedals[] = {{"gui_medal_1", {40, 40}}, {"gui_medal_2", {40, 40}}, {"gui_medal_3", {40, 40}}};
  const int place = rank.size() == 1 ? rank[0] - '0' : 0;
  if (place < 1 || place > 3) return;
  const Vec3 m = gui.Matrix();
  const float rankCentre = (row.x + 20 * m.x) / m.x, rowMiddle = (row.y + row.h * 0.5f) / m.y;
  gui.Ornament({rankCentre - kMedalSize * 0.5f, rowMiddle - kMedalSize * 0.5f, kMedalSize, kMedalSize},
               kMedals[place - 1], GuiScaleMode::ScaleToFit);
}

BoardNotice LeaderBoardSample::NoticeInsteadOfRows() const {
  if (!dl) return BoardNotice::None;
  if (dl->listError() || (currentScore.error && currentScore.refusal.empty())) return BoardNotice::Offline;
  if (!dl->listLoaded() || !scoreList.empty()) return BoardNotice::None;
  return gs == gameState::enterscore ? BoardNotice::EmptyToJoin : BoardNotice::EmptyPosted;
}

void LeaderBoardSample::Board(Gui& gui) {
  if (scoreList.empty() || !dl || !dl->singleEntryLoaded()) {
    const BoardNotice notice = NoticeInsteadOfRows();
    // Under a notice the waiting label steps back.
    if (notice != BoardNotice::None) gui.SetContentColor({1, 1, 1, kNoticeWaitingAlpha});
    gui.LayoutLabel("(loading...)");
    gui.SetContentColor(kWhite);
    const Rect label = gui.LastItemsBounds(1);
    if (notice == BoardNotice::None) {
      DrawWaitingRows(gui, label, kMaxRows);
      return;
    }
    const float top = label.y + label.h + kRowGap * gui.Matrix().y;
    DrawBoardNotice(gui, notice, {label.x, top, label.w, gui.ScreenSize().y * kNoticeBottom - top});
    return;
  }
  gui.SetContentColor(kGold);
  EntryRow(gui, "RANK", "NAME", "SCORE", RowLook::Header);
  gui.SetContentColor(kWhite);
  const size_t shown = std::min(scoreList.size(), static_cast<size_t>(kMaxRows));
  for (size_t i = 0; i < shown; ++i) {
    const bool own = !playerName.empty() && scoreList[i].playerName == playerName;
    gui.SetContentColor(own ? kYellow : kWhite);
    EntryRow(gui, std::to_string(i + 1), scoreList[i].playerName, std::to_string(scoreList[i].score),
             own ? RowLook::Own : RowLook::Plain);
  }
  gui.SetContentColor(kWhite);
  DrawWaitingRows(gui, gui.LastItemsBounds(3), kMaxRows - static_cast<int>(shown), kPlateMargin);
}

void LeaderBoardSample::Inspect(FieldVisitor& v) {
  v.Field("playerName", playerName, kState);
  v.Field("totalScore", totalScore, kState);
  v.Field("exist", exist, kState);
  v.Field("isButtonSave", isButtonSave, kState);
  v.Field("refusedName", refusedName, kState);
  v.Field("gs", gs, kState);
  v.Field("native_width", native_width, AtLeast(1));
  v.Field("native_height", native_height, AtLeast(1));
  v.Field("backGroundImage", backGroundImage);
}

}  // namespace sv
