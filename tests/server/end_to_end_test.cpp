// The real server on loopback and the real game headless against it, over libcurl: the game's
// leaderboard client submits, reads the board and looks names up; the game's web service fetches
// the ad settings and the country answer from the addresses its settings name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "ads/consent.h"
#include "app/game_app.h"
#include "flow/leader_board_sample.h"
#include "platform/game_object.h"
#include "platform/gui.h"
#include "profile/bonus_holders.h"
#include "platform/build_settings.h"
#include "platform/leaderboard_client.h"
#include "platform/leaderboard_identity.h"
#include "platform/pref_store.h"
#include "server_process.h"

namespace sv::server::testing {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// Written to the player's data folder, sent with each submission, and later searched for in both
// logs, so it must be a text that would not turn up there by chance.
const std::string kCode = "end-to-end-code-0123456789abcdefghij";

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sv-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "server");
    fs::create_directories(dir_ / "player");
    // Both sides read the board's private code from the player's data folder, as play.sh sets up.
    std::ofstream(dir_ / "player" / "leaderboard-private-code") << kCode << "\n";
    StartWith(STARVAULT_SERVER_CONFIG_FILE);
  }
  // A server with the configuration `config` and a game headless against it, both new.
  void StartWith(const fs::path& config) {
    app_.reset();
    server_.reset();
    server_ = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--data", (dir_ / "player").string(), "--config", config.string()},
        std::map<std::string, std::string>{}, dir_ / "server.log");
    ASSERT_TRUE(server_->listening()) << server_->Log();
    AppOptions options;
    options.headless = true;
    options.liveWeb = true;
    options.memoryStore = true;
    options.echoLog = false;
    options.userDir = dir_ / "player";
    options.services.server = "http://127.0.0.1:" + std::to_string(server_->port());
    app_ = std::make_unique<GameApp>(options);
    client_ = &app_->engine().CreateObject("Leaderboard").AddComponent<LeaderboardClient>();
  }
  // The shipped configuration with loopback clients placed in `country`.
  fs::path ConfigWithLoopbackCountry(const std::string& country) {
    nlohmann::json config = nlohmann::json::parse(std::ifstream(STARVAULT_SERVER_CONFIG_FILE));
    config["country"]["loopback"] = country;
    const fs::path file = dir_ / "server" / ("config-" + country + ".json");
    std::ofstream(file) << config.dump();
    return file;
  }
  void TearDown() override {
    app_.reset();
    server_.reset();
    fs::remove_all(dir_);
  }

  // Runs frames, as the game loop does, until `done` or 10 s of real time.
  bool StepUntil(const std::function<bool()>& done) {
    const auto end = SteadyClock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame, so one that already holds runs no frames.
    // The short sleep leaves time for the network instead of spinning through frames.
    while (!done() && SteadyClock::now() < end) {
      app_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition met by the very last frame counts even when the time is up.
    return done();
  }

  WebResult Fetch(const std::string& url) {
    auto request = app_->engine().web().Get(url);
    // A timeout is recorded as a failure but does not stop the function; the caller still gets a
    // result to compare.
    EXPECT_TRUE(StepUntil([&] { return request->done(); })) << url;
    return request->result();
  }

  WebResult Send(const std::string& url, const std::string& body, const WebHeaders& headers) {
    auto request = app_->engine().web().Post(url, body, "application/json", headers);
    EXPECT_TRUE(StepUntil([&] { return request->done(); })) << url;
    return request->result();
  }
  bool Shows(const std::string& text) const {
    for (const GuiItem& item : app_->gui().LastPassItems())
      if (item.text == text) return true;
    return false;
  }

  fs::path dir_;
  std::unique_ptr<ServerProcess> server_;
  std::unique_ptr<GameApp> app_;
  // Not owned: the component belongs to an object in the engine of `app_` and is valid only as
  // long as the game is.
  LeaderboardClient* client_ = nullptr;
};

TEST_F(EndToEnd, LeaderboardRoundTrip) {
  client_->LookUp("Ann");
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  EXPECT_FALSE(client_->singleEntry().error);
  EXPECT_EQ(client_->singleEntry().playerName, "") << "a new board knows no Ann";

  // Bob is sent first and waited for, then Ann with the higher score. Ann must end at position 1
  // and push Bob to 2, which shows that the order follows the score and not the time of arrival.
  client_->Submit("Bob", 500);
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  client_->Submit("Ann", 1234);
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded() && client_->listLoaded(); }));
  ASSERT_FALSE(client_->singleEntry().error) << server_->Log();
  EXPECT_EQ(client_->singleEntry().playerName, "Ann");
  EXPECT_EQ(client_->singleEntry().score, 1234);
  EXPECT_EQ(client_->singleEntry().position, 1);
  EXPECT_FALSE(client_->singleEntry().dateText.empty());
  // Waits for the size itself, because a loaded list does not by itself mean that both entries are
  // in it.
  ASSERT_TRUE(StepUntil([&] { return client_->list().size() == 2; }));
  EXPECT_EQ(client_->list()[0].playerName, "Ann");
  EXPECT_EQ(client_->list()[1].playerName, "Bob");
  EXPECT_EQ(client_->list()[1].position, 2);

  client_->LookUp("Bob");
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  EXPECT_EQ(client_->singleEntry().position, 2);
  EXPECT_EQ(client_->singleEntry().score, 500);

  EXPECT_EQ(server_->Log().find(kCode), std::string::npos) << "the server must not log the private code";
  // The game's own log is held to the same rule as the server's, line by line.
  for (const auto& line : app_->engine().log().History()) EXPECT_EQ(line.find(kCode), std::string::npos) << line;
}

TEST_F(EndToEnd, WrongPrivateCodeIsRefused) {
  // At 35 characters this code has a valid shape (IsPrivateCode takes 32 to 64), so the refusal
  // comes from the mismatch and not from the format.
  client_->privateCode = "not-the-code-0123456789abcdefghijkl";
  client_->Submit("Eve", 1);
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  EXPECT_TRUE(client_->singleEntry().error);
}

TEST_F(EndToEnd, SettingsAddressesReachTheServer) {
  const BuildSettings& settings = SettingsOf(app_->engine());
  // The address and the bundle both come from the settings, so a wrong setting fails here even if
  // the server itself works.
  const WebResult ads = Fetch(settings.Get("ads", "settingsUrl") + "?bundle=" + settings.Get("ads", "bundle"));
  EXPECT_EQ(ads.error, "");
  // The first 11 characters are "ad|" and four numbers with their bars; what follows them is left
  // unchecked.
  EXPECT_EQ(ads.text.substr(0, 11), "ad|2|1|3|2|");
  const WebResult country = Fetch(settings.Get("consent", "countryCheckUrl"));
  EXPECT_EQ(country.error, "");
  EXPECT_EQ(country.text, "DE|1") << "loopback is the configured test country, which asks for consent";
}

// The country answer of the real server reaches the slot's consent panel: a country that must be
// asked shows the terms panel and records nothing; any other country records consent by itself.
TEST_F(EndToEnd, CountryAnswerDecidesTheConsentPanel) {
  struct Row {
    std::string loopbackCountry;
    std::vector<std::string> values;
    bool panelShown;
  };
  const Row rows[] = {{"DE", {"DE", "1"}, true}, {"US", {"US", "0"}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.loopbackCountry);
    StartWith(ConfigWithLoopbackCountry(row.loopbackCountry));
    app_->engine().LoadSceneNow("Reelhaven");
    GameObject* holder = app_->engine().Find("Consent");
    ASSERT_NE(holder, nullptr);
    auto* consent = holder->GetComponent<Consent>();
    ASSERT_NE(consent, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !consent->values.empty() || consent->state == Consent::State::ERROR; }))
        << server_->Log();
    app_->Step();
    EXPECT_EQ(consent->values, row.values);
    ASSERT_TRUE(consent->TermsOfServicePanel);
    EXPECT_EQ(consent->TermsOfServicePanel->activeSelf(), row.panelShown);
    EXPECT_EQ(consent->GetValue(), !row.panelShown);
    EXPECT_EQ(app_->engine().prefs().GetInt("AgreeBool", 0), row.panelShown ? 0 : 1);
  }
}

// The leaderboard screen of the running game against the real board: a new name is looked up,
// found free, posted with the balance truncated, and the screen shows its position.
TEST_F(EndToEnd, TheLeaderboardScreenPostsANewPlayersBalance) {
  client_->Submit("Bob", 500);
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  const std::string annUrl = client_->serverUrl + "/" + client_->publicCode + "/entry?name=Ann";
  Score::coins(app_->engine()) = 1234.9f;
  app_->engine().LoadSceneNow("LeaderBoardSampleScene");  // the screen's scene has a client of its own
  app_->Step();
  auto* screen = app_->engine().Find("LeaderBoard")->GetComponent<LeaderBoardSample>();
  ASSERT_NE(screen, nullptr);
  screen->playerName = "Ann";
  app_->Step();
  ASSERT_TRUE(app_->gui().PressButton("Save Score"));
  ASSERT_TRUE(StepUntil([&] { return screen->gs == LeaderBoardSample::gameState::leaderboard; })) << server_->Log();
  const auto shows = [&](const std::string& text) {
    for (const GuiItem& item : app_->gui().LastPassItems())
      if (item.text == text) return true;
    return false;
  };
  ASSERT_TRUE(StepUntil([&] { return shows("Your position") && shows("Bob"); })) << server_->Log();
  EXPECT_TRUE(shows("1234"));
  EXPECT_EQ(app_->engine().prefs().GetString("playerName"), "Ann");
  auto entry = Fetch(annUrl);
  EXPECT_NE(entry.text.find(R"("position":1)"), std::string::npos) << entry.text;
  EXPECT_NE(entry.text.find(R"("score":1234,)"), std::string::npos) << entry.text;
}

// The real board refuses names with markup: the screen shows the server's reason, keeps the name
// row, and the next name typed is saved and posted.
TEST_F(EndToEnd, TheLeaderboardScreenShowsWhyTheServerRefusedAName) {
  app_->engine().LoadSceneNow("LeaderBoardSampleScene");
  app_->Step();
  auto* screen = app_->engine().Find("LeaderBoard")->GetComponent<LeaderBoardSample>();
  ASSERT_NE(screen, nullptr);
  const auto shows = [&](const std::string& text) {
    for (const GuiItem& item : app_->gui().LastPassItems())
      if (item.text == text) return true;
    return false;
  };
  for (const char* refused : {"a|b", "<b>x", "a&b"}) {
    SCOPED_TRACE(refused);
    screen->playerName = refused;
    app_->Step();
    ASSERT_TRUE(app_->gui().PressButton("Save Score"));
    ASSERT_TRUE(StepUntil([&] { return shows("name: character not allowed"); })) << server_->Log();
    EXPECT_FALSE(shows("Please check internet connection"));
    EXPECT_TRUE(shows("Save Score"));
    EXPECT_EQ(screen->gs, LeaderBoardSample::gameState::enterscore);
  }
  screen->playerName = "Cy";
  app_->Step();
  ASSERT_TRUE(app_->gui().PressButton("Save Score"));
  ASSERT_TRUE(StepUntil([&] { return shows("Your position") && shows("Cy"); })) << server_->Log();
  EXPECT_EQ(app_->engine().prefs().GetString("playerName"), "Cy");
}

// The game's player on the real board: the first post registers it and stores its token, the
// post under a name another player owns is refused and the screen asks for another name, and a
// token the board does not know is replaced by one new registration.
TEST_F(EndToEnd, TheGamePostsAsARegisteredPlayer) {
  client_->Submit("Ann", 10);
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  ASSERT_FALSE(client_->singleEntry().error) << server_->Log();
  PrefStore& prefs = app_->engine().prefs();
  const std::string token = prefs.GetString("playerToken");
  EXPECT_EQ(prefs.GetString("playerId").size(), 24u);
  ASSERT_EQ(token.size(), 64u);

  // Another install registers and claims "Zed" by hand.
  const std::string board = client_->serverUrl + "/" + client_->publicCode + "/";
  const WebResult other = Send(board + "players", "{}", {{"X-Private-Code", kCode}});
  ASSERT_EQ(other.status, 201) << other.text;
  const auto otherPlayer = ReadRegistrationAnswer(other.text);
  ASSERT_TRUE(otherPlayer);
  const WebResult claimed = Send(board + "entries", R"({"name":"Zed","score":5})",
                                 {{"X-Private-Code", kCode}, BearerHeader(otherPlayer->token)});
  ASSERT_EQ(claimed.error, "") << claimed.text;

  // This install's screen, with "Zed" kept from before, is refused and asks for another name.
  prefs.SetString("playerName", "Zed");
  app_->engine().LoadSceneNow("LeaderBoardSampleScene");
  app_->Step();
  auto* screen = app_->engine().Find("LeaderBoard")->GetComponent<LeaderBoardSample>();
  ASSERT_NE(screen, nullptr);
  client_ = LeaderboardClient::FindInScene(app_->engine());  // the first one went with its scene
  ASSERT_NE(client_, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shows("Player name alredy exist"); })) << server_->Log();
  EXPECT_EQ(screen->gs, LeaderBoardSample::gameState::enterscore);
  EXPECT_TRUE(Shows("Save Score"));
  EXPECT_FALSE(prefs.HasKey("playerName"));

  // A token the board does not know: one new registration, and the post goes through.
  prefs.SetString("playerToken", std::string(64, 'e'));
  client_->Submit("Cy", 3);
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  EXPECT_FALSE(client_->singleEntry().error) << server_->Log();
  EXPECT_NE(prefs.GetString("playerToken"), token);

  for (const std::string& secret : {token, otherPlayer->token}) {
    EXPECT_EQ(server_->Log().find(secret), std::string::npos) << "the server must not log a token";
    for (const auto& line : app_->engine().log().History()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

// The game program itself, headless on the real network: the ad manager takes its network choice
// from the server's answer for the game's bundle and stores it.
TEST_F(EndToEnd, AdSettingsReachTheAdManagerOfTheRunningGame) {
  const fs::path script = dir_ / "ads.qa";
  std::ofstream(script) << "scene Reelhaven\nseconds 5\nprint Ads.webPageLoaded\nprint Ads.state\n"
                           "print Ads.bannerSource\nprint Ads.interstitialSource\nprint Ads.videoSource\n"
                           "print Ads.videoSource2\nprint pref BannerSource\nprint pref VideoSource\n";
  // The game gets a data folder of its own, apart from the fixture's player folder, so its stored
  // preferences start empty. Error output is discarded, leaving only standard output to search.
  const std::string command = std::string(STARVAULT_BINARY) + " --headless --live-web --seed 1 --server http://127.0.0.1:" +
                              std::to_string(server_->port()) + " --data-dir " + (dir_ / "game").string() +
                              " --script " + script.string() + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The output is read to its end before closing, so the game is never cut off while printing.
    // Zero means it exited normally with code 0. If popen fails, `out` stays empty and the line
    // checks below fail.
    EXPECT_EQ(pclose(pipe), 0) << out;
  }
  // The shipped configuration answers "ad|2|1|3|2|net|1|inmobi|..." for com.starvault.slots.
  for (const char* line : {"Ads.webPageLoaded=true", "Ads.bannerSource=2", "Ads.interstitialSource=1",
                           "Ads.videoSource=3", "Ads.videoSource2=2", "pref BannerSource=2", "pref VideoSource=3"}) {
    // The added newline makes the match end where the value ends: "Ads.bannerSource=2" alone would
    // also be found in "Ads.bannerSource=20".
    EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << line << " not in:\n" << out;
  }
  // The printed values could also come from somewhere else; this line in the server's log proves
  // that the game asked for them.
  EXPECT_NE(server_->Log().find("GET /verer/quellmark-ads.php?bundle=com.starvault.slots 200"), std::string::npos)
      << server_->Log();
}

TEST_F(EndToEnd, ServerDownMeansErrorsNotAHang) {
  // Stopping the server leaves its port with nobody listening. The client must turn that into an
  // error entry within the 10 s that StepUntil allows. The later reset in TearDown then does
  // nothing.
  server_.reset();
  client_->Submit("Ann", 1);
  ASSERT_TRUE(StepUntil([&] { return client_->singleEntryLoaded(); }));
  EXPECT_TRUE(client_->singleEntry().error);
}

}  // namespace
}  // namespace sv::server::testing
