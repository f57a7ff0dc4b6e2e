/*
 * Drives the Ads manager through start-up and show requests in an AdsWorld, where the settings
 * answer is scripted and the SDK calls are kept as text lines. A test scripts an answer, creates
 * the manager, sets the consent flags and runs frames, in which the manager reads the answer,
 * picks a source per placement and starts the networks. Outcomes are then read from the manager's
 * fields, the preferences, the call lines, the log and the house ad screen. Order matters: nothing
 * starts until the consent panel is closed, and an ad has to load over some frames before it can
 * be shown.
 */
#include "ads/ads.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "ads/ad_pref_keys.h"
#include "ads_world.h"
#include "platform/appodeal_sdk.h"
#include "platform/field_access.h"
#include "platform/house_ad_screen.h"

namespace sv {
namespace {

using test::AdsWorld;

// Recorded calls are compared as whole lines, so these two strings have to equal the keys the
// manager is given by the game's data, character for character.
constexpr const char* kAppodealKey = "3f9c1e7a5b2d8f4061a9c3e5b7d9f1a2c4e6b8d0f2a4c6e8";
constexpr const char* kVungleKey = "5e8f2a1c9b3d4e6f7a8b9c0d";

// Runs a manager through its set-up with the consent panel closed and returns the world.
void StartWithAnswer(AdsWorld& world, const std::string& answer, bool fail = false) {
  // With `fail` set, `answer` is ignored: the request ends in an error and the manager has no text
  // to read.
  if (fail)
    world.web.Fail(AdsWorld::kSettingsUrl, "Couldn't connect to server");
  else
    world.web.Reply(AdsWorld::kSettingsUrl, answer);
  world.Create();
  // Both flags are needed: the closed panel lets the networks start, and the agreement is what
  // makes the recorded Initialize lines end in "true".
  world.consent().AgreeBool = true;
  world.consent().windowClosed = true;
  // Five frames are enough for the scripted answer to arrive and the start to finish; callers
  // check the results straight afterwards.
  world.Frames(5);
}

// The two counters are separate: interstitial, video, interstitial leaves 2 and 1, and each log
// line carries the count after its own request. No frame runs here, so a request is counted
// whether or not an ad can be shown.
TEST(AdsTest, EachRequestIsCountedAndLoggedAndReturnsAtOnce) {
  AdsWorld world;
  Ads& ads = world.Create();
  // Empties the recent lines written during creation, since the comparison below is on the whole
  // list.
  world.log.TakeRecent();
  ads.ShowInterstitial();
  ads.ShowVideo();
  ads.ShowInterstitial();
  EXPECT_EQ(ads.interstitialRequests(), 2);
  EXPECT_EQ(ads.videoRequests(), 1);
  EXPECT_EQ(world.log.TakeRecent(), (std::vector<std::string>{"Ads: interstitial requested (1)",
                                                              "Ads: video requested (1)",
                                                              "Ads: interstitial requested (2)"}));
  // The counters must also be readable by name through the field printer, which gives them as
  // text.
  EXPECT_EQ(PrintField(ads, "interstitialRequests"), "2");
  EXPECT_EQ(PrintField(ads, "videoRequests"), "1");
}

// No frame runs after Create, so what is recorded here comes from creation alone: the state is
// still None and no network beyond AdMob has been given its key.
TEST(AdsTest, CreationBuildsTheAddressAndTheAdaptersCallTheirSdks) {
  AdsWorld world;
  Ads& ads = world.Create();
  EXPECT_EQ(ads.URL, std::string(AdsWorld::kSettingsUrl) + "?bundle=com.starvault.slots");
  EXPECT_EQ(ads.androidVungleKey, kVungleKey);
  EXPECT_EQ(ads.numberOfSource, 3);
  EXPECT_EQ(ads.state, Ads::State::None);
  // Comparing the full list also fixes the order and rules out an extra call, such as an early
  // Appodeal Initialize.
  EXPECT_EQ(world.Calls(), (std::vector<std::string>{
                               "ads admob SetAppPauseOnBackground false",
                               "ads admob Initialize ca-app-pub-4815162342108000~2718281828",
                               "ads admob SubscribeRewardedVideo loaded,failed,opening,started,rewarded,closed,leftApplication",
                               "ads appodeal RequestAndroidMPermissions",
                               "ads appodeal DisableLocationPermissionCheck",
                               "ads appodeal DisableWriteExternalStoragePermissionCheck",
                           }));
}

TEST(AdsTest, FirstRunOfflineStoresTheDefaultsAndUsesGoogleForBannerAndInterstitial) {
  AdsWorld world;
  StartWithAnswer(world, "", /*fail=*/true);
  Ads& ads = world.ads();
  // A failed request still counts as a finished page: the state is ERROR, but webPageLoaded is
  // set, and that lets the start go ahead on the defaults instead of waiting for good.
  EXPECT_EQ(ads.state, Ads::State::ERROR);
  EXPECT_TRUE(ads.webPageLoaded);
  // The defaults 1, 1, 2, 2 are written to the store even though no answer came.
  for (const auto& [key, value] : {std::pair{kBannerSource, 1}, {kInterstitialSource, 1}, {kVideoSource, 2}, {kVideoSource2, 2}})
    EXPECT_EQ(world.prefs.GetInt(key), value) << key;
  EXPECT_TRUE(world.Called("ads admob CreateBanner ca-app-pub-4815162342108000/3141592653 BANNER Bottom"));
  EXPECT_TRUE(world.Called("ads admob LoadBanner testDevices=SIMULATOR,0123456789ABCDEF0123456789ABCDEF keyword=game "
                           "gender=male birthday=1985-01-01 childDirected=false color_bg=9B30FF"));
  EXPECT_TRUE(world.Called("ads admob ShowBanner"));
  EXPECT_TRUE(world.Called("ads admob CreateInterstitial ca-app-pub-4815162342108000/1618033988"));
  // The video is Appodeal's, registered twice with the default second source.
  EXPECT_EQ(world.Count("appodeal", "Initialize"), 2);
  EXPECT_TRUE(world.Called(std::string("ads appodeal Initialize ") + kAppodealKey + " 128 true"));
  EXPECT_EQ(world.Count("appodeal", "SetRewardedVideoCallbacks"), 2);
  EXPECT_FALSE(world.networks().vungle.initialized());
  EXPECT_EQ(world.log.TakeRecent().back(), "reklama inicializacija");
}

// The four numbers are read in order as banner, interstitial, video and second video source, so
// "ad|2|2|3|1" puts the first two on Appodeal and the video on Vungle. The second run gets no
// answer and has to find the same choice in the preferences.
TEST(AdsTest, AnswersChooseTheNetworksAndTheChoiceSurvivesAFailedNextRun) {
  AdsWorld world;
  StartWithAnswer(world, "ad|2|2|3|1");
  EXPECT_EQ(world.ads().bannerSource, 2);
  EXPECT_EQ(world.ads().videoSource2, 1);
  EXPECT_TRUE(world.Called(std::string("ads appodeal Initialize ") + kAppodealKey + " 4 true"));
  EXPECT_TRUE(world.Called("ads appodeal Show 8 default"));
  EXPECT_TRUE(world.Called(std::string("ads appodeal Initialize ") + kAppodealKey + " 3 true"));
  EXPECT_TRUE(world.Called(std::string("ads vungle Init ") + kVungleKey + " " + kVungleKey));
  EXPECT_EQ(world.Count("appodeal", "SetRewardedVideoCallbacks"), 0);  // no fallback with source 1
  EXPECT_FALSE(world.networks().admob.hasBanner());
  for (const auto& [key, value] : {std::pair{kBannerSource, 2}, {kInterstitialSource, 2}, {kVideoSource, 3}, {kVideoSource2, 1}})
    EXPECT_EQ(world.prefs.GetInt(key), value) << key;

  // The store is kept but the engine is new, so source 3 below can have come from the preferences
  // alone.
  world.Restart();
  StartWithAnswer(world, "", /*fail=*/true);
  EXPECT_EQ(world.ads().videoSource, 3);
  EXPECT_FALSE(world.networks().vungle.initialized());  // the request failed: no Vungle this run
  // Other tests find their ads loaded after 120 frames, so after 200 a missing video is not just a
  // slow one.
  world.Frames(200);
  world.ads().ShowVideo();
  EXPECT_FALSE(world.networks().screen.fullScreen().has_value());  // and no video at all
}

TEST(AdsTest, AnswersThatChangeNothingOrOnlyPartOfTheChoice) {
  // A bad number leaves its own source as it was: 9 and 0 are refused, and so are -1 and
  // 2147483648, which is one more than an int32_t holds, while the two 2s before them are taken. A
  // wrong first word or a wrong separator voids the whole answer, and a short answer such as
  // "ad|2" changes just the banner.
  const struct {
    const char* answer;
    std::array<int32_t, 4> sources;  // after the answer, from the defaults 1, 1, 2, 2
  } cases[] = {
      {"ad|9|0|2|2", {1, 1, 2, 2}},
      {"ads|2|2|3|3", {1, 1, 2, 2}},
      {"ad 2 2 3 3", {1, 1, 2, 2}},
      {"ad|3|x|3|3", {3, 1, 2, 2}},   // applied up to the field that is not a number
      {"ad|2|2|-1|2147483648", {2, 2, 2, 2}},
      {"ad|2", {2, 1, 2, 2}},
      {"", {1, 1, 2, 2}},
  };
  for (const auto& c : cases) {
    // A new world for each case, because an accepted answer is stored and would become the next
    // case's starting choice.
    AdsWorld world;
    StartWithAnswer(world, c.answer);
    Ads& ads = world.ads();
    EXPECT_EQ((std::array<int32_t, 4>{ads.bannerSource, ads.interstitialSource, ads.videoSource, ads.videoSource2}),
              c.sources)
        << c.answer;
    // Each row ends with video source 2, so the callbacks must be registered; the second half
    // would admit a row whose video source is 1.
    EXPECT_TRUE(world.Called("ads appodeal SetRewardedVideoCallbacks") || ads.videoSource == 1) << c.answer;
    // This is the last line of a completed start, so even a rejected answer does not hold the
    // networks back.
    EXPECT_EQ(world.log.TakeRecent().back(), "reklama inicializacija") << c.answer;
  }
}

// Split at the bars, the answer has "ad" at index 0 and "net" at index 5, which is the netPosition
// checked below. The next field is the count, 2, and the names A and B follow it.
TEST(AdsTest, TheNetListDisablesNetworksBeforeAnyStartsAndLogsThem) {
  AdsWorld world;
  StartWithAnswer(world, "ad|1|1|2|2|net|2|A|B");
  const std::vector<std::string> calls = world.Calls();
  // Gives the index of the first equal line, or one past the end if there is none, so a
  // DisableNetwork line that was never recorded fails the comparison in which it stands on the
  // left.
  auto at = [&](const std::string& line) { return std::find(calls.begin(), calls.end(), line) - calls.begin(); };
  EXPECT_LT(at("ads appodeal DisableNetwork A"), at("ads appodeal DisableNetwork B"));
  EXPECT_LT(at("ads appodeal DisableNetwork B"), at(std::string("ads appodeal Initialize ") + kAppodealKey + " 128 true"));
  EXPECT_EQ(world.ads().netPosition, 5);
  EXPECT_EQ(world.ads().numOfNet, 2);
  const auto lines = world.log.TakeRecent();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "A"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "B"), lines.end());
}

// Both answers carry the same banner key and differ in the word after keyFromServer. The key is
// stored either way; with "no" the banner is still created with the built-in one.
TEST(AdsTest, KeysAreStoredAndUsedOnlyWhenTheServerSaysYes) {
  const struct {
    const char* answer;
    const char* bannerInUse;
  } cases[] = {
      {"ad|1|1|2|2|keyFromServer|no|admobBanner|ca-app-pub-1/2", "ca-app-pub-4815162342108000/3141592653"},
      {"ad|1|1|2|2|keyFromServer|yes|admobBanner|ca-app-pub-1/2", "ca-app-pub-1/2"},
  };
  for (const auto& c : cases) {
    AdsWorld world;
    StartWithAnswer(world, c.answer);
    EXPECT_EQ(world.prefs.GetString(kAdmobBanner), "ca-app-pub-1/2") << c.answer;
    // A key the answer does not mention is stored with its built-in value.
    EXPECT_EQ(world.prefs.GetString(kAdmobInterstitial), "ca-app-pub-4815162342108000/1618033988") << c.answer;
    EXPECT_TRUE(world.prefs.HasKey(kKeyFromServer));
    EXPECT_TRUE(world.Called(std::string("ads admob CreateBanner ") + c.bannerInUse + " BANNER Bottom")) << c.answer;
  }
}

TEST(AdsTest, NothingStartsUntilTheConsentPanelClosesAndThenOnlyOnce) {
  AdsWorld world;
  world.web.Reply(AdsWorld::kSettingsUrl, "ad|1|1|2|2");
  Ads& ads = world.Create();
  // Sixty frames are plenty for the answer to arrive, so the closed panel is the one condition
  // still missing.
  world.Frames(60);
  EXPECT_TRUE(ads.webPageLoaded);
  EXPECT_EQ(world.Count("appodeal", "Initialize"), 0);
  // A request made before the start must not reach the SDK.
  ads.ShowInterstitial();
  EXPECT_EQ(world.Count("admob", "ShowInterstitial"), 0);
  world.consent().windowClosed = true;  // consent refused so far: AgreeBool stays false
  world.Frames(7);
  EXPECT_TRUE(world.Called(std::string("ads appodeal Initialize ") + kAppodealKey + " 128 false"));
  // A second start must do nothing: the two Initialize calls counted below both belong to the
  // first, which registers the Appodeal video twice when the second source is 2.
  ads.Initialize();
  EXPECT_EQ(world.Count("appodeal", "Initialize"), 2);
}

TEST(AdsTest, ShowingUsesTheChosenNetworkOnceItsAdHasLoaded) {
  AdsWorld world;
  StartWithAnswer(world, "ad|1|1|2|2");
  Ads& ads = world.ads();
  ads.ShowInterstitial();  // still loading
  const auto lines = world.log.TakeRecent();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Interstitial is not ready yet"), lines.end());
  // Gives the AdMob interstitial and the Appodeal video time to load.
  world.Frames(120);
  ads.ShowInterstitial();
  ASSERT_TRUE(world.networks().screen.fullScreen().has_value());
  EXPECT_EQ(world.networks().screen.fullScreen()->network, "admob");
  // One is created at the start and one after each of the two requests, including the first, which
  // found nothing ready to show.
  EXPECT_EQ(world.Count("admob", "CreateInterstitial"), 3);  // at start, then the next after each show
  // The interstitial stays up for 200 frames before it is closed, and it must be gone before the
  // video is requested, as the checks below read the one full-screen ad.
  world.Frames(200);
  EXPECT_TRUE(world.networks().screen.TryClose(world.engine().time()));
  ads.ShowVideo();
  ASSERT_TRUE(world.networks().screen.fullScreen().has_value());
  EXPECT_EQ(world.networks().screen.fullScreen()->kind, HouseAd::Kind::RewardedVideo);
  EXPECT_TRUE(world.networks().screen.fullScreen()->personalised);  // consent was given
}

// Each placement is started with the player's answer, and what it shows follows it: a refusal holds
// for the banner, the interstitial and the rewarded video alike.
TEST(AdsTest, TheConsentAnswerHoldsForEveryPlacement) {
  for (const bool agreed : {false, true}) {
    SCOPED_TRACE(agreed ? "consent given" : "consent refused");
    AdsWorld world;
    world.web.Reply(AdsWorld::kSettingsUrl, "ad|2|2|2|2");  // every placement on the one SDK
    Ads& ads = world.Create();
    world.consent().AgreeBool = agreed;
    world.consent().windowClosed = true;
    world.Frames(5);
    // A set, because the rewarded video is registered twice and would otherwise be listed twice.
    std::set<int> started;
    for (const std::string& line : world.Calls()) {
      std::istringstream words(line);
      std::string prefix, network, call, key, flag;
      int types = 0;
      // Recorded lines differ in length, so reading may stop early and leave the later words at
      // their initial values. The filter below looks at the network and the call before the types
      // or the flag are used.
      words >> prefix >> network >> call >> key >> types >> flag;
      if (network != "appodeal" || call != "Initialize") continue;
      started.insert(types);
      EXPECT_EQ(flag, agreed ? "true" : "false") << line;
    }
    // Shows that each placement really was started; without this the loop could pass having
    // checked no line.
    EXPECT_EQ(started, (std::set<int>{AppodealSdk::kBanner, AppodealSdk::kInterstitial, AppodealSdk::kRewardedVideo}));

    HouseAdScreen& screen = world.networks().screen;
    ASSERT_TRUE(screen.banner().has_value());
    EXPECT_EQ(screen.banner()->personalised, agreed) << "banner";
    world.Frames(120);
    ads.ShowInterstitial();
    ASSERT_TRUE(screen.fullScreen().has_value());
    EXPECT_EQ(screen.fullScreen()->kind, HouseAd::Kind::Interstitial);
    EXPECT_EQ(screen.fullScreen()->personalised, agreed) << "interstitial";
    world.Frames(200);
    // The interstitial has to be off the screen before the video can take its place, hence an
    // ASSERT here.
    ASSERT_TRUE(screen.TryClose(world.engine().time()));
    ads.ShowVideo();
    ASSERT_TRUE(screen.fullScreen().has_value());
    EXPECT_EQ(screen.fullScreen()->kind, HouseAd::Kind::RewardedVideo);
    EXPECT_EQ(screen.fullScreen()->personalised, agreed) << "rewarded video";
  }
}

}  // namespace
}  // namespace sv
