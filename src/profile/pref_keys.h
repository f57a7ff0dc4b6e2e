#pragma once
// Every key the game keeps in the preference store, in one place: its type, the value used when
// it is absent, and who writes and reads it. All code that touches a key uses these constants.
//
// Encodings: a boolean is the int 1 or 0 (only exactly 1 reads true); a date-time is the decimal
// text of its signed 64-bit binary form (profile/date_time.h). A missing int or float reads as 0,
// a missing string as "", unless a line below says otherwise.
#include <cstdint>

namespace sv {

// --- The profile (UserData) ------------------------------------------------------------------------
// First-run values: written once when "Coins" is missing; the profile also falls back to them when
// a key is missing or holds another type later.

// float. Absent: marks a first run, which writes 500. W: first run, every AddCoins, SavePrefs.
// R: the first-run test, LoadPrefs.
inline constexpr const char* kCoins = "Coins";
inline constexpr float kFirstRunCoins = 500;
// int. First run writes 1. W: first run, level-up. R: profile creation, the lobby's lock test.
inline constexpr const char* kLevel = "Level";
inline constexpr int32_t kFirstRunLevel = 1;
// float. First run writes 0. W: first run, every AddExperience. R: profile creation.
inline constexpr const char* kExperience = "Experience";
inline constexpr float kFirstRunExperience = 0;
// float. First run writes 0. W: first run, level-up. R: profile creation.
inline constexpr const char* kLastLevelExperience = "LastLevelExperience";
inline constexpr float kFirstRunLastLevelExperience = 0;
// float. First run writes 1000. W: first run, level-up. R: profile creation.
inline constexpr const char* kExperienceToLevel = "ExperienceToLevel";
inline constexpr float kFirstRunExperienceToLevel = 1000;
// int. First run writes 1. W: first run, every profile creation. R: profile creation.
inline constexpr const char* kReviewCounter = "ReviewCounter";
inline constexpr int32_t kFirstRunReviewCounter = 1;
// int. First run writes 0. W: first run, every profile creation, the rating prompt's accept (slot).
// R: profile creation.
inline constexpr const char* kRateUsCounter = "rateUsCounter";
inline constexpr int32_t kFirstRunRateUsCounter = 0;
// int. First run writes 4. W: first run, SavePrefs. R: LoadPrefs.
inline constexpr const char* kBonusGame = "BonusGame";
inline constexpr int32_t kFirstRunBonusGame = 4;
// int. First run writes 0. W: first run, SavePrefs. R: LoadPrefs.
inline constexpr const char* kInterstitialCounter = "InterstitialCounter";
inline constexpr int32_t kFirstRunInterstitialCounter = 0;

// The rest of SavePrefs/LoadPrefs: written only by SavePrefs, read only by LoadPrefs.
inline constexpr const char* kCurrentBet = "CurrentBet";                            // float, 0
inline constexpr const char* kInterstitialBonusCounter = "interstitialBonusCounter";  // int, 0
inline constexpr const char* kFreeBonusActive = "FreeBonusActive";                  // boolean, false
inline constexpr const char* kDoubleWinPayout = "DoubleWinPayout";                  // boolean, false
inline constexpr const char* kDoubleWinPayoutTimer = "DoubleWinPayoutTimer";        // float, 0
inline constexpr const char* kIsMoreBonus = "IsMoreBonus";                          // boolean, false
inline constexpr const char* kTempBonusFrequency = "TempBonusFrequency";            // int, 0
inline constexpr const char* kMoreBonusTimer = "MoreBonusTimer";                    // float, 0
inline constexpr const char* kIsMoreScatter = "IsMoreScatter";                      // boolean, false
inline constexpr const char* kTempScatterFrequency = "TempScatterFrequency";        // int, 0
inline constexpr const char* kMoreScatterTimer = "MoreScatterTimer";                // float, 0

// date-time string. Absent (or damaged): the first read writes the current local time.
// W: setLastFreeBonus (when the slot collects the free bonus), the first read. R: profile creation.
inline constexpr const char* kLastFreeBonus = "LastFreeBonus";

// The consent and ad manager keys live with their owner: ads/ad_pref_keys.h.

// --- The fortune wheel -------------------------------------------------------------------------------
// int. Absent: 3000. W: the wheel's coin manager on pause, then a flush. R: its creation.
inline constexpr const char* kCoinsCount = "COINS_COUNT";
inline constexpr int32_t kDefaultCoinsCount = 3000;
// date-time in the platform's general text form. Absent: the current time's text.
// W: the wheel's turn timer on pause, then a flush. R: the turn timer when it becomes active.
inline constexpr const char* kTimerKey = "TIMER_KEY";

// --- The leaderboard screen --------------------------------------------------------------------------
// string. Absent: no name. W: when a score is saved. R: on the screen's start.
inline constexpr const char* kPlayerName = "playerName";

}  // namespace sv
