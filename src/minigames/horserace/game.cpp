/*
 * Runs a race from bet to result. StartRace fixes playerHorse and sets the camera on it; each
 * frame PlaceFinishers gives the next place, kept in tmp, to runners that have completed the
 * track, and PayPlayer settles the stake when the player's runner is among them. Each finisher
 * also starts endtext, which sorts HorsesInfo and writes the result lines. The stake sits in a
 * shared RaceStake, and the win goes out through BetScore.
 */
#include "minigames/horserace/game.h"

#include <algorithm>

#include "minigames/horserace/camera_follow_horse.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/race_rules.h"
#include "platform/engine.h"
#include "platform/field_text.h"

namespace sv {

namespace {
constexpr float kResultPause = 3;
// Index of the label that follows the six place lines, 0 to 5.
constexpr size_t kWinningsLine = 6;
}  // namespace

void HorseInfo::Inspect(FieldVisitor& v) { v.Field("HorseScripts", HorseScripts); }

// Returns a reference into the shared RaceStake, so assigning to the result changes the stake
// itself.
float& Game::PlayerCredits(Engine& e) { return e.process().Get<RaceStake>().PlayerCredits; }

Task Game::OnFirstActivation() {
  Engine& e = engine();
  if (BetScore::isBetGame(e)) {
    PlayerCredits(e) = BetScore::coins(e);
    betScore.tempCoins = BetScore::coins(e);
  } else {
    PlayerCredits(e) = kSlotStake;
  }
  co_return;
}

bool Game::RunButton(const std::string& operation) {
  static const std::pair<const char*, void (Game::*)()> kButtons[] = {
      {"ButtonHorseBlue", &Game::ButtonHorseBlue}, {"ButtonHorseCyan", &Game::ButtonHorseCyan},
      {"ButtonHorseGreen", &Game::ButtonHorseGreen}, {"ButtonHorsePink", &Game::ButtonHorsePink},
      {"ButtonHorseRed", &Game::ButtonHorseRed}, {"ButtonHorseYellow", &Game::ButtonHorseYellow},
      {"Back", &Game::Back}};
  for (const auto& [name, op] : kButtons)
    if (operation == name) {
      (this->*op)();
      return true;
    }
  return false;
}

// The index counts in the current order of HorsesInfo, which endtext sorts by place, so it fits
// the authored order only before the first finish. A bad index or empty entry returns before
// anything has changed, leaving the buttons up for another choice.
void Game::StartRace(int i) {
  if (i < 0 || static_cast<size_t>(i) >= HorsesInfo.size() || !HorsesInfo[static_cast<size_t>(i)].HorseScripts) {
    engine().log().Warn("Horse race: no runner " + std::to_string(i) + " to bet on");
    return;
  }
  // The sv:: is needed because Game's own member Horse hides the class.
  sv::Horse& chosen = *HorsesInfo[static_cast<size_t>(i)].HorseScripts;
  if (AudioSource* a = StartRaceAudio.get()) a->Play();
  if (GameObject* runners = Horse.get()) runners->SetActive(true);
  if (AudioSource* a = HorsesNoiseAudio.get()) a->Play();
  IsStarted = true;
  if (CameraFollowHorse* follower = CameraFollowerScript.get()) follower->HorseTransform = chosen.gameObject().ref();
  playerHorse = chosen.RefTo(&chosen);
  if (GameObject* buttons = ButtonHorseOff.get()) buttons->SetActive(false);
}

int32_t Game::CheckMiltiplier(int32_t place) const {
  return PlaceMultiplier(place, BetScore::isBetGame(engine()));
}

std::string Game::getOrdinalSuffix(int32_t num) { return OrdinalSuffix(num); }

void Game::OnFrame() { PlaceFinishers(); }

// The kUnplaced test keeps a finished runner from being placed again on the next frame; without it
// tmp would go on rising.
void Game::PlaceFinishers() {
  for (size_t i = 0; i < HorsesInfo.size(); ++i) {
    sv::Horse* horse = HorsesInfo[i].HorseScripts.get();
    if (!horse || horse->TrackCompletionPercentage() < 1 || horse->Place != kUnplaced) continue;
    horse->Place = tmp;
    tmp += 1;
    if (GameObject* text = TextOn.get()) text->SetActive(true);
    StartSequence(endtext());
    if (horse == playerHorse.get()) PayPlayer(*horse);
  }
}

// The win replaces the shared coins instead of adding to them: a stake of 100 at a multiplier of 3
// leaves 300, and a multiplier of 0 leaves nothing.
void Game::PayPlayer(sv::Horse& horse) {
  Engine& e = engine();
  if (AudioSource* a = StartRaceAudio.get()) a->SetMute(true);
  if (AudioSource* a = EndRaceAudio.get()) a->Play();
  PlayerWins = PlayerCredits(e) * static_cast<float>(CheckMiltiplier(horse.Place));
  if (AudioSource* a = HorsesNoiseAudio.get()) a->Stop();
  BetScore::coins(e) = PlayerWins;
  betScore.tempCoins = PlayerWins;
  e.log().Info(FormatNumber(PlayerWins));
}

Task Game::endtext() {
  // Empty entries sort as kUnplaced, and runners with equal places keep their former order.
  std::stable_sort(HorsesInfo.begin(), HorsesInfo.end(), [](const HorseInfo& a, const HorseInfo& b) {
    const int32_t pa = a.HorseScripts ? a.HorseScripts->Place : kUnplaced;
    const int32_t pb = b.HorseScripts ? b.HorseScripts->Place : kUnplaced;
    return pa < pb;
  });
  // By index: another finisher's sequence may sort the array again while this one waits.
  for (size_t i = 0; i < HorsesInfo.size(); ++i) {
    sv::Horse* horse = HorsesInfo[i].HorseScripts.get();
    if (!horse || horse->TrackCompletionPercentage() < 1) continue;
    WriteResultLine(*horse);
    if (tmp != static_cast<int32_t>(HorsesInfo.size())) continue;
    co_await Seconds(kResultPause);
    if (GameObject* text = TextOn.get()) text->SetActive(false);
    if (GameObject* panel = youWinText.get()) panel->SetActive(true);
    if (GameObject* collect = buttoncollect.get()) collect->SetActive(true);
  }
}

// Place k goes to label k - 1, so third place fills FinishText[2]; a place above 6 gets no line.
// The winnings have a label of their own.
void Game::WriteResultLine(sv::Horse& horse) {
  const bool players = &horse == playerHorse.get();
  const std::string line = PlaceLine(horse.Place, " ", horse.Name);
  for (int32_t k = 1; k <= 6; ++k) {
    if (horse.Place != k) continue;
    if (TextMesh* label = ResultLine(static_cast<size_t>(k - 1))) label->text = players ? "<color=lime>" + line + "</color>" : line;
  }
  if (players)
    if (TextMesh* label = ResultLine(kWinningsLine)) label->text = FormatNumber(PlayerWins) + " COINS ";
}

// A short array or an empty entry gives nullptr, and the callers then skip the text.
TextMesh* Game::ResultLine(size_t index) const {
  return index < FinishText.size() ? FinishText[index].get() : nullptr;
}

// Stores no coins itself; PayPlayer has already done so if the player's runner finished.
void Game::Back() { engine().LoadScene("Reelhaven"); }

void Game::Inspect(FieldVisitor& v) {
  v.Field("HorsesInfo", HorsesInfo);
  v.Field("FinishText", FinishText);
  v.Field("StartRaceAudio", StartRaceAudio);
  v.Field("HorsesNoiseAudio", HorsesNoiseAudio);
  v.Field("EndRaceAudio", EndRaceAudio);
  v.Field("ButtonHorseOff", ButtonHorseOff);
  v.Field("TextOn", TextOn);
  v.Field("Horse", Horse);
  v.Field("youWinText", youWinText);
  v.Field("buttoncollect", buttoncollect);
  v.Field("CameraFollowerScript", CameraFollowerScript);
  v.Field("MinimapBox", MinimapBox);
  v.Field("MinimapItem", MinimapItem);
  v.Field("native_width", native_width, Range(1, 10000));
  v.Field("native_height", native_height, Range(1, 10000));
  v.Field("IsStarted", IsStarted, kState);
  v.Field("PlayerWins", PlayerWins, kState);
  v.Field("tmp", tmp, kState);
  v.Field("playerHorse", playerHorse, kState);
  // Shows the shared stake, which is not a field of this object.
  v.Field("PlayerCredits", PlayerCredits(engine()), kState);
}

}  // namespace sv
