// Hostile values in the saved preference file, read back by the game: any SQLite value (integers
// past 32 bits, reals including NaN and ±inf, texts such as negative or huge date-times, blobs,
// NULL) under the keys the profile and the ad manager read. The profile is created on the file as
// the slot scene creates it, plays a few seconds, saves and quits; what it holds must be usable.
//
// Input: records of KEY TYPE PAYLOAD, where KEY picks one of the game's keys, TYPE the SQLite type:
//   0 int (8 bytes), 1 real (8 bytes), 2 text (length byte, bytes), 3 blob (length byte, bytes),
//   4 NULL, 5 a 4-byte blob holding a float (how the store keeps a NaN).
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "ads/ad_pref_keys.h"
#include "ads/ads_profile_part.h"
#include "fuzz_check.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/rendering.h"
#include "platform/services.h"
#include "profile/pref_keys.h"
#include "profile/user_data.h"

using namespace sv;

namespace {

const char* const kKeys[] = {
    kCoins, kLevel, kExperience, kLastLevelExperience, kExperienceToLevel, kReviewCounter, kRateUsCounter,
    kBonusGame, kInterstitialCounter, kCurrentBet, kInterstitialBonusCounter, kFreeBonusActive,
    kDoubleWinPayout, kDoubleWinPayoutTimer, kIsMoreBonus, kTempBonusFrequency, kMoreBonusTimer,
    kIsMoreScatter, kTempScatterFrequency, kMoreScatterTimer, kLastFreeBonus, kCoinsCount, kTimerKey,
    kPlayerName, kAgreeBool, "result_gdpr", "result_gdpr_sdk", kBannerSource, kInterstitialSource, kVideoSource,
    kVideoSource2, kKeyFromServer, kAdmobAppId, kAdmobBanner, kAdmobInterstitial};

// Never destroyed, so that the clean-up at exit can still name it.
const std::filesystem::path& Folder() {
  static const std::filesystem::path* const dir = [] {
    const std::filesystem::path shm = "/dev/shm";
    auto* d = new std::filesystem::path(
        (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
        ("starvault-fuzz-prefs-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*d);
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return d;
  }();
  return *dir;
}

// Writes the records of the input as the file's kv rows.
void PlantFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE kv(k TEXT PRIMARY KEY NOT NULL, v) WITHOUT ROWID", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(k, v) VALUES(?1, ?2)", -1, &insert, nullptr);
  size_t at = 0;
  auto take = [&](void* out, size_t n) {
    std::memset(out, 0, n);
    std::memcpy(out, data + at, std::min(n, size - at));
    at = std::min(size, at + n);
  };
  while (at + 2 <= size) {
    const char* key = kKeys[data[at] % std::size(kKeys)];
    const int type = data[at + 1] % 6;
    at += 2;
    sqlite3_bind_text(insert, 1, key, -1, SQLITE_STATIC);
    if (type == 0) {
      int64_t v;
      take(&v, sizeof v);
      sqlite3_bind_int64(insert, 2, v);
    } else if (type == 1) {
      double v;
      take(&v, sizeof v);
      sqlite3_bind_double(insert, 2, v);
    } else if (type == 2 || type == 3) {
      uint8_t length = 0;
      take(&length, 1);
      const size_t n = std::min<size_t>(length, size - at);
      if (type == 2) sqlite3_bind_text(insert, 2, reinterpret_cast<const char*>(data + at), static_cast<int>(n), SQLITE_TRANSIENT);
      else sqlite3_bind_blob(insert, 2, data + at, static_cast<int>(n), SQLITE_TRANSIENT);
      at += n;
    } else if (type == 4) {
      sqlite3_bind_null(insert, 2);
    } else {
      float v;
      take(&v, sizeof v);
      sqlite3_bind_blob(insert, 2, &v, sizeof v, SQLITE_TRANSIENT);
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

// One app start on the file: the profile made the way the slot scene makes it.
struct World {
  Log log;
  RecordingAudioSink audio;
  LocalNotificationService notifications;
  ManualClock clock{WallClock::TimePoint(std::chrono::seconds(1'709'294'400)), 3600};
  std::unique_ptr<PrefStore> prefs;
  std::unique_ptr<Engine> engine;
  UserData* profile = nullptr;

  explicit World(const std::filesystem::path& file) {
    log.SetEcho(false);
    prefs = OpenSqlitePrefStore(file, &log);
    EngineServices services;
    services.prefs = prefs.get();
    services.clock = &clock;
    services.notifications = &notifications;
    services.audio = &audio;
    services.log = &log;
    engine = std::make_unique<Engine>(EngineConfig{}, services);
    AddAdsToProfiles(*engine);
    Engine::BuildScope scope(*engine);
    GameObject& object = engine->CreateObject("UserData(Clone)");
    object.SetTag("Player");
    object.AddComponent<AudioSource>();
    profile = &object.AddComponent<UserData>();
    GameObject& coinText = engine->CreateObject("CoinText");
    coinText.AddComponent<TextMesh>();
    profile->coinText = coinText.GetRef<TextMesh>();
  }
};

bool Within(float v, FloatRange r) { return std::isfinite(v) && v >= r.min && v <= r.max && (!r.whole || v == std::trunc(v)); }
bool Within(int32_t v, IntRange r) { return v >= r.min && v <= r.max; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = Folder() / "prefs.db";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove(entry.path(), ignored);
  PlantFile(file, data, size);
  float coins = 0;
  {
    World world(file);
    for (int i = 0; i < 120; ++i) world.engine->Step();
    const UserData& p = *world.profile;
    FUZZ_CHECK(Within(p.coins, kCoinsRange) && Within(p.currentBet, kCurrentBetRange));
    FUZZ_CHECK(Within(p.level, kLevelRange) && Within(p.bonusGame, kBonusGameRange));
    FUZZ_CHECK(Within(p.experience, kExperienceRange) && Within(p.experienceToLevel, kExperienceToLevelRange));
    FUZZ_CHECK(p.lastLevelExperience < p.experienceToLevel);
    FUZZ_CHECK(Within(p.tempBonusFrequency, kFrequencyRange) && Within(p.tempScatterFrequency, kFrequencyRange));
    FUZZ_CHECK(Within(p.doubleWinPayoutTimer, kDoubleWinPayoutTimerRange));
    FUZZ_CHECK(Within(p.moreBonusTimer, kMoreBonusTimerRange) && Within(p.moreScatterTimer, kMoreScatterTimerRange));
    FUZZ_CHECK(WithinClockRange(p.lastFreeBonusDate));
    coins = p.coins;
    world.engine->Quit();
  }
  // What the quit saved reads back as the same balance.
  World again(file);
  FUZZ_CHECK(again.profile->coins == coins);
  return 0;
}
