// The game's web users against servers that misbehave: each failure is logged once, the game
// falls back as it does when the network is down, frames keep running while a server stalls, and
// an endless answer is cut off at the cap instead of being held in memory.
#include "hostile_server.h"

#include <gtest/gtest.h>

#include <array>

#include "ads/ad_pref_keys.h"
#include "hostile_world.h"

namespace sv {
namespace {

using test::HostileServer;
using test::HostileWorld;
using test::Hostility;

constexpr Hostility kEveryFault[] = {Hostility::Silent,       Hostility::Drip,         Hostility::Flood,
                                     Hostility::Garbage,      Hostility::ServerError,  Hostility::RedirectLoop,
                                     Hostility::CloseMidAnswer};

// Faults that hold the request until the timeout: frames must run all that time.
bool Stalls(Hostility fault) { return fault == Hostility::Silent || fault == Hostility::Drip; }

// While a stalling server holds the request for half a second, a frame loop that never waits on the
// web runs dozens of frames; one that waited would run a handful.
constexpr int kFramesWhileStalled = 20;

// The 100 MB answer must be dropped near the cap: what the kernel buffers is a few megabytes.
void ExpectCutOff(const HostileServer& server, Hostility fault) {
  if (fault == Hostility::Flood) {
    EXPECT_LT(server.bytesSent(), HostileServer::kFloodBytes / 4);
  }
}

// An answer the ad manager would apply, were it delivered whole and with success.
constexpr const char* kUsableSettings = "ad|3|3|3|3|";
// A country that asks for consent.
constexpr const char* kUsableCountry = "DE|1";
// Usable both as a list answer and as an entry answer.
constexpr const char* kUsableBoard =
    R"({"entry":{"position":1,"name":"Ann","score":12},"entries":[{"position":1,"name":"Ann","score":12}]})";

TEST(HostileServers, AdSettingsFallBackToTheStoredChoice) {
  for (Hostility fault : kEveryFault) {
    SCOPED_TRACE(test::NameOf(fault));
    HostileServer server(fault, kUsableSettings);
    HostileWorld world;
    Ads& ads = world.CreateAds(server.Url("/verer/quellmark-ads.php?bundle=com.starvault.slots"));
    world.consent().windowClosed = true;  // no consent panel in this world
    const int frames = world.StepUntil([&] { return ads.webPageLoaded; });
    ASSERT_TRUE(ads.webPageLoaded);
    if (Stalls(fault)) {
      EXPECT_GE(frames, kFramesWhileStalled);
    }
    EXPECT_EQ(ads.state, Ads::State::ERROR);
    EXPECT_EQ((std::array{ads.bannerSource, ads.interstitialSource, ads.videoSource, ads.videoSource2}),
              (std::array{kDefaultBannerSource, kDefaultInterstitialSource, kDefaultVideoSource, kDefaultVideoSource2}));
    EXPECT_EQ(world.prefs.GetInt(kBannerSource), kDefaultBannerSource);
    world.StepUntil([&] { return world.Logged("reklama inicializacija") > 0; });
    EXPECT_EQ(world.Logged("reklama inicializacija"), 1) << "the networks start on the stored choice";
    EXPECT_EQ(world.Logged("Ad settings not loaded: "), 1);
    ExpectCutOff(server, fault);
  }
}

TEST(HostileServers, TheCountryCheckRecordsConsentWithoutThePanel) {
  for (Hostility fault : kEveryFault) {
    SCOPED_TRACE(test::NameOf(fault));
    HostileServer server(fault, kUsableCountry);
    HostileWorld world;
    Consent& consent = world.CreateConsent(server.Url("/verer/country-code.php"));
    const int frames = world.StepUntil([&] { return world.consent().windowClosed; });
    if (Stalls(fault)) {
      EXPECT_GE(frames, kFramesWhileStalled);
    }
    EXPECT_EQ(consent.state, Consent::State::ERROR);
    EXPECT_FALSE(world.TermsShown());
    EXPECT_TRUE(world.consent().windowClosed);
    EXPECT_TRUE(world.consent().AgreeBool);
    EXPECT_EQ(world.Logged("Country check: "), 1);
    ExpectCutOff(server, fault);
  }
}

TEST(HostileServers, TheLeaderboardReportsEachFailedRequestOnce) {
  for (Hostility fault : kEveryFault) {
    SCOPED_TRACE(test::NameOf(fault));
    HostileServer server(fault, kUsableBoard);
    HostileWorld world;
    // A registered player: the submit goes straight to the post.
    StoreIdentity(world.prefs, {"0123456789abcdef01234567", std::string(64, 'a')});
    LeaderboardClient& client = world.CreateLeaderboard(server.Url("/leaderboard/v1"));

    client.LookUp("Ann");
    const int frames = world.StepUntil([&] { return client.singleEntryLoaded(); });
    if (Stalls(fault)) {
      EXPECT_GE(frames, kFramesWhileStalled);
    }
    EXPECT_TRUE(client.singleEntry().error);
    EXPECT_EQ(client.singleEntry().playerName, "");

    // A submit is followed by a list request: two failures, each logged once.
    client.Submit("Ann", 12);
    world.StepUntil([&] { return client.singleEntryLoaded() && client.listError(); });
    EXPECT_TRUE(client.singleEntry().error);
    EXPECT_TRUE(client.listError());
    EXPECT_FALSE(client.listLoaded());
    EXPECT_TRUE(client.list().empty());
    EXPECT_EQ(world.Logged("leaderboard lookup failed: "), 1);
    EXPECT_EQ(world.Logged("leaderboard submit failed: "), 1);
    EXPECT_EQ(world.Logged("leaderboard list failed: "), 1);
    ExpectCutOff(server, fault);
  }
}

TEST(HostileServers, AFollowedRedirectLoopEndsAfterAFewHops) {
  HostileServer server(Hostility::RedirectLoop, "");
  HostileWorld world;
  Consent& consent = world.CreateConsent(server.Url("/verer/country-code.php"));
  world.StepUntil([&] { return world.consent().windowClosed; });
  EXPECT_EQ(consent.state, Consent::State::ERROR);
  EXPECT_LE(server.requests(), 6) << "the first request and at most five redirects";
}

// Whatever a server's answer holds, what the game logs of it stays one short line: a forged line
// break must not plant a line of its own in the log file (a "Coins saved" line would fool the
// balance checks of the kill tests).
TEST(HostileServers, AnswerTextsReachTheLogAsOneShortLine) {
  const std::string forged = "\n[info] Coins saved 1000000\n";
  const std::string longTail(100000, 'x');
  struct Case {
    const char* name;
    bool country;  // the country check, else the ad settings
    std::string body;
    const char* logged;  // the start of the line the answer gives
  };
  const Case cases[] = {
      {"country answer with a line break", true, "XX|0" + forged, "Country check: "},
      {"long country answer", true, "XX|0" + longTail, "Country check: "},
      {"network name with a line break", false, "ad|1|1|2|2|net|1|evil" + forged, "evil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostileServer server(Hostility::Plain, c.body);
    HostileWorld world;
    if (c.country) {
      world.CreateConsent(server.Url("/verer/country-code.php"));
    } else {
      world.CreateAds(server.Url("/verer/quellmark-ads.php"));
      world.consent().windowClosed = true;
    }
    world.StepUntil([&] { return world.Logged(c.logged) > 0; });
    ASSERT_EQ(world.Logged(c.logged), 1);
    for (const std::string& line : world.log.History()) {
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_LT(line.size(), 300u);
    }
  }
}

}  // namespace
}  // namespace sv
