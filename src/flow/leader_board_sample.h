#pragma once
// LeaderBoardSample: the leaderboard screen. A new player picks a name once (a name the board
// already knows is refused); from then on every visit posts the coin balance under that name and
// shows the player's position and the top of the board. A name the service refuses is shown with
// its reason and the name row stays for another try; a name another player owns shows "Player
// name alredy exist" there, whether the lookup or the post found it taken. "Please check internet
// connection" stands for failed requests only. Everything is drawn in the GUI pass.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "flow/leaderboard_notice.h"
#include "platform/leaderboard_answer.h"

namespace sv {

class LeaderboardClient;

class LeaderBoardSample final : public Component {
  SV_COMPONENT(LeaderBoardSample)
 public:
  enum class gameState { waiting = 0, running = 1, enterscore = 2, leaderboard = 3 };
  friend SV_ENUM_NAMES(gameState, "waiting", "running", "enterscore", "leaderboard")
  static constexpr int kMaxRows = 18;

  std::string playerName;
  int32_t totalScore = 0;
  bool exist = false;
  bool isButtonSave = false;
  int32_t scoreTempCoins = 0;  // the screen's own Score instance: its tempCoins mirrors totalScore
  gameState gs = gameState::waiting;
  float native_width = 360, native_height = 640;
  Texture backGroundImage;
  LeaderboardEntry currentScore;
  std::vector<LeaderboardEntry> scoreList;
  std::string refusedName;        // the last name the service refused ("" when none was)
  bool postingNewName = false;    // the name just chosen is posted; a refusal takes it back

  Task OnFirstActivation() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;

  // What the screen draws in place of the rows while the board shows none: the empty board's
  // invitation, the unreachable service, or nothing (rows are on their way).
  BoardNotice NoticeInsteadOfRows() const;

 private:
  void RefreshScore();
  void EnterScore(Gui& gui);
  void SaveName();
  void TakeLookUp();
  // Forgets the stored name and returns to the name row.
  void TakeNameBack();
  // What stops the typed name from being saved or posted, as shown under the row; "" if nothing.
  std::string NameProblem() const;
  void OwnPosition(Gui& gui);
  void Board(Gui& gui);
  enum class RowLook { Header, Plain, Own };
  void EntryRow(Gui& gui, const std::string& rank, const std::string& name, const std::string& score,
                RowLook look = RowLook::Plain);
  void EnterScoreRows(Gui& gui);
  // `rows` faint empty plates, one row pitch apart, under the row whose screen rectangle is
  // `above`, each reaching `margin` pixels beyond a row's rectangle as the rows' own plates do.
  void DrawWaitingRows(Gui& gui, Rect above, int rows, float margin = 0);
  // The medal of the first three places over the rank of a row (screen pixels).
  void DrawMedal(Gui& gui, const std::string& rank, Rect row);
  LeaderboardClient* dl = nullptr;
};

}  // namespace sv
