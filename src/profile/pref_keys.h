#pragma once
// Every key the game keeps in the preference store, in one place: its type, the value used when
// it is absent, and who writes and reads it. All code that touches a key uses these constants.
//
// Encodings: a boolean is the int 1 or 0 (only exactly 1 reads true); a date-time is the decimal
// text of its signed 64-bit binary form (profile/date_time.h). A missing int or float reads as 0,
// a missing string as "", unless a line below says otherwise.
//
// Each number the profile reads has the range the game can use (…Range); a stored value outside it
// is logged and replaced by the value when absent. Counters that grow by play stop at kIntMax.
#include <cstdint>

#include "profile/bonus_games.h"
#include "profile/pref_range.h"

namespace sv {

// --- The profile (UserData) ------------------------------------------------------------------------
// First-run values: written once when "Coins" is missing; the profile also falls back to them when
// a key is missing or holds another type later.

// float. Absent: marks a first run, which writes 500. W: first run, every AddCoins, SavePrefs.
// R: the first-run test, LoadPrefs.
inline constexpr const char* kCoins = "Coins";
inline constexpr float kFirstRunCoins = 500;
// Far past any balance play reaches, and far enough from the float limit that sums stay finite.
inline constexpr FloatRange kCoinsRange{0, 1e15f};
// int. First run writes 1. W: first run, level-up. R: profile creation, the lobby's lock test.
inline constexpr const char* kLevel = "Level";
inline constexpr int32_t kFirstRunLevel = 1;
inline constexpr IntRange kLevelRange{1, kIntMax};
// float. First run writes 0. W: first run, every AddExperience. R: profile creation.
inline constexpr const char* kExperience = "Experience";
inline constexpr float kFirstRunExperience = 0;
inline constexpr FloatRange kExperienceRange{0, kFloatMax};
// float. First run writes 0. W: first run, level-up. R: profile creation.
inline constexpr const char* kLastLevelExperience = "LastLevelExperience";
inline constexpr float kFirstRunLastLevelExperience = 0;
inline constexpr FloatRange kLastLevelExperienceRange{0, kFloatMax};
// float. First run writes 1000. W: first run, level-up. R: profile creation.
inline constexpr const char* kExperienceToLevel = "ExperienceToLevel";
inline constexpr float kFirstRunExperienceToLevel = 1000;
// Thresholds start at 1000 and only double; anything lower would level up at almost every spin.
inline constexpr FloatRange kExperienceToLevelRange{kFirstRunExperienceToLevel, kFloatMax};
// int. First run writes 1. W: first run, every profile creation. R: profile creation.
inline constexpr const char* kReviewCounter = "ReviewCounter";
inline constexpr int32_t kFirstRunReviewCounter = 1;
inline constexpr IntRange kReviewCounterRange{kFirstRunReviewCounter, kIntMax};
// int. First run writes 0. W: first run, every profile creation, the rating prompt's accept (slot).
// R: profile creation.
inline constexpr const char* kRateUsCounter = "rateUsCounter";
inline constexpr int32_t kFirstRunRateUsCounter = 0;
inline constexpr IntRange kRateUsCounterRange{0, kIntMax};
// int. First run writes 4. W: first run, SavePrefs. R: LoadPrefs.
inline constexpr const char* kBonusGame = "BonusGame";
inline constexpr int32_t kFirstRunBonusGame = 4;
inline constexpr IntRange kBonusGameRange{1, kBonusGameCount};  // the games of the rotation
// int. First run writes 0. W: first run, SavePrefs. R: LoadPrefs.
inline constexpr const char* kInterstitialCounter = "InterstitialCounter";
inline constexpr int32_t kFirstRunInterstitialCounter = 0;
inline constexpr IntRange kAdCounterRange{0, kIntMax};  // this and interstitialBonusCounter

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
// A bet index into the slot machine's table (the slot checks it against its table's length).
inline constexpr FloatRange kCurrentBetRange{0, 1000, true};
// A symbol frequency: the four frequency classes, most common (0) to rare (3).
inline constexpr IntRange kFrequencyRange{0, 3};
// Seconds left of a boost: the double payout runs 300 s, the more-bonus boost 120 s.
inline constexpr FloatRange kDoubleWinPayoutTimerRange{0, 300};
inline constexpr FloatRange kMoreBonusTimerRange{0, 120};
inline constexpr FloatRange kMoreScatterTimerRange{0, kFloatMax};

// date-time string. Absent (or damaged): the first read writes the current local time.
// W: setLastFreeBonus (when the slot collects the free bonus), the first read. R: profile creation.
inline constexpr const char* kLastFreeBonus = "LastFreeBonus";

// The consent panel's and the ad manager's keys live with their owners in ads/ad_pref_keys.h, the
// consent scene's in flow/gdpr_keys.h.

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
// The leaderboard client's player on the service lives with the client in
// platform/leaderboard_identity.h: "playerId" (string), "playerToken" (string, a secret that no
// printable form of the store shows, platform/secret_pref_keys.h) and "playerOwnName" (string, the
// name of the player's last accepted post); all absent until the first post registers a player.

}  // namespace sv
