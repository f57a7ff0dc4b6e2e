// The notice a player sees while the store refuses writes: the real game, headless, on a store
// that another connection locks in the middle of play and then releases.
#include "profile/save_notice.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "app/game_app.h"
#include "app/qa_script.h"
#include "platform/durable_pref_store.h"
#include "support/app_world.h"
#include "profile_world.h"

namespace sv {
namespace {

constexpr const char* kLosingSpin =
    "force-face 1,2,3,1,2,3,10,10,10\npress Spin\nseconds 3\nprint gui\nprint log\n";

class SaveNoticeTest : public testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<test::AppWorld>(1, [](AppOptions& options) {
      options.memoryStore = false;  // the store on disk, which another connection can lock
      options.startScene = "Reelhaven";
    });
    app_ = &world_->app();
    app_->Start();
  }
  void TearDown() override {
    if (lock_) sqlite3_close(lock_);
  }
  std::string Run(const std::string& script) {
    std::ostringstream out;
    QaRunner runner(*app_, out);
    EXPECT_EQ(runner.Run(ParseQaScript(script)), 0) << out.str();
    return out.str();
  }
  // Another connection takes the write lock and keeps it until Release.
  void Lock() {
    ASSERT_EQ(sqlite3_open((world_->userDir() / "prefs.sqlite").c_str(), &lock_), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(lock_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(lock_);
  }
  void Release() {
    sqlite3_exec(lock_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock_);
    lock_ = nullptr;
  }
  static bool Has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }

  std::unique_ptr<test::AppWorld> world_;
  GameApp* app_ = nullptr;
  sqlite3* lock_ = nullptr;
};

TEST_F(SaveNoticeTest, ShowsWhileSavesFailAndGoesWhenASaveSucceeds) {
  const std::string notice = std::string("gui label \"") + kSaveNoticeText + "\"";
  std::string out = Run("set UserData.doubleWinEnabled false\nprint log\nprint gui\n");
  EXPECT_FALSE(Has(out, notice)) << "a healthy store shows no notice";

  Lock();
  out = Run(kLosingSpin);
  EXPECT_TRUE(Has(out, notice)) << out;
  EXPECT_TRUE(Has(out, "log Coins not saved 491")) << out;
  EXPECT_FALSE(Has(out, "log Coins saved")) << "a refused write is never logged as saved";
  out = Run("pause\nprint log\n");
  EXPECT_TRUE(Has(out, "log User prefs not saved")) << out;
  EXPECT_FALSE(Has(out, "log User prefs saved")) << out;

  Release();
  // The store leaves a refusing file alone for a moment of real time after each refusal.
  std::this_thread::sleep_for(DurablePrefStore::kRetryPause + std::chrono::milliseconds(100));
  out = Run(std::string("resume\nseconds 1\n") + kLosingSpin);
  EXPECT_FALSE(Has(out, notice)) << out;
  EXPECT_TRUE(Has(out, "log Coins saved 482")) << out;
  EXPECT_TRUE(Has(out, "saving again")) << out;
}

}  // namespace
}  // namespace sv
