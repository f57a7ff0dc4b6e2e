/*
 * Picks an ad network for each placement, prepares the placements once the consent panel has
 * closed, and shows them on request. Creation fills the fields from preferences or built-in
 * values; first activation then awaits the remote settings, polls the process-wide consent flags
 * and only afterwards calls Initialize. A settings answer travels as the field list in `values`:
 * SetAdsSource applies it first and empties it when the rest must not reach KeyFromServer. The
 * flag that says the networks are prepared belongs to the process, so a later manager skips that
 * step, and show calls are only counted and logged until it is set.
 */
#include "ads/ads.h"

#include "ads/ad_keys.h"
#include "ads/ad_pref_keys.h"
#include "ads/consent.h"
#include "ads/settings_response.h"
#include "platform/ad_networks.h"
#include "platform/engine.h"
#include "platform/safe_text.h"

namespace sv {

namespace {

constexpr float kConsentPollSeconds = 0.1f;
// Texts from the settings answer are logged as one line of at most this many characters.
constexpr size_t kLoggedFieldCharacters = 64;

// The networks are prepared once per process, however many managers come and go.
struct AdsInitialized {
  bool done = false;
};

}  // namespace

AdNetworks& Ads::networks() { return AdNetworksOf(engine()); }

// Read afresh for each Appodeal initialisation. Initialize runs after the panel has closed, so
// consent given there is already in the flag.
bool Ads::consent() { return engine().process().Get<ConsentFlags>().AgreeBool; }

// --- Creation ---------------------------------------------------------------------------------------

void Ads::OnCreate() {
  AdBuildKeys& keys = AdKeysOf(engine());
  AdNetworks& sdk = networks();
  sdk.Tick(engine().time());
  // These identifiers are process-wide, so they may be the ones an earlier "yes" answer put in
  // place of the built-in ones.
  googleAds = std::make_unique<Plugins::GoogleMobileAdsScript>(sdk.admob, keys.mobKeys, engine().log());
  appoDeal = std::make_unique<AppodealDemo>(sdk.appodeal, keys.appodeal.appodealKey, engine().log());
  if (!googleAds || !appoDeal) engine().log().Error("appodel ili googleAds nije inicializovan");

  // The query is appended as it stands, so the configured address must not carry a query of its
  // own.
  URL = keys.adsKey.URL + "?bundle=" + keys.adsKey.bundle;
  bundle = keys.adsKey.bundle;
  androidVungleKey = keys.adsKey.androidVungleKey;
  numberOfSource = 3;
  state = State::None;
  ReadSources();
  ReadIdentifiers();
}

void Ads::ReadSources() {
  PrefStore& prefs = engine().prefs();
  auto read = [&](const char* key, int32_t fallback) {
    // The fallback of 0 makes a missing key and a stored 0 look alike, so one test covers both.
    // Any other stored number is kept as it is.
    int32_t value = prefs.GetInt(key, 0);
    if (value == 0) {
      value = fallback;
      prefs.SetInt(key, value);
    }
    return value;
  };
  bannerSource = read(kBannerSource, kDefaultBannerSource);
  interstitialSource = read(kInterstitialSource, kDefaultInterstitialSource);
  videoSource = read(kVideoSource, kDefaultVideoSource);
  videoSource2 = read(kVideoSource2, kDefaultVideoSource2);
}

void Ads::ReadIdentifiers() {
  PrefStore& prefs = engine().prefs();
  const Plugins::AdsMobKeys& builtIn = AdKeysOf(engine()).mobKeys;
  // The key's presence decides, not its value: a stored "no" still selects the stored identifiers.
  // KeyFromServer writes all four keys together, so the other three can be expected here.
  if (!prefs.HasKey(kKeyFromServer)) {
    keyFromServer = "no";
    admobAppId = builtIn.androidAppID;
    admobBanner = builtIn.androidBannerKey;
    admobInterstitial = builtIn.androidInterstitialKey;
    return;
  }
  keyFromServer = prefs.GetString(kKeyFromServer, "no");
  admobAppId = prefs.GetString(kAdmobAppId, "");
  admobBanner = prefs.GetString(kAdmobBanner, "");
  admobInterstitial = prefs.GetString(kAdmobInterstitial, "");
}

// --- Set-up sequence ----------------------------------------------------------------------------------

Task Ads::OnFirstActivation() {
  // The settings come first so that Initialize works with the updated source numbers. A failed
  // request also ends this wait, and the stored choices are then used.
  co_await LoadWebSetings();
  webPageLoaded = true;
  while (!engine().process().Get<ConsentFlags>().windowClosed) co_await Seconds(kConsentPollSeconds);
  engine().log().Info("reklama inicializacija");
  Initialize();
}

void Ads::OnFrame() { networks().Tick(engine().time()); }

Task Ads::LoadWebSetings() {
  www = engine().web().Get(URL);
  // A named awaiter: g++ 12 mishandles a braced temporary holding a shared pointer here.
  WebAwaiter answer{www};
  WebResult result = co_await answer;
  www.reset();
  if (!result.error.empty()) {
    // Besides recording the failure, this state makes InitVideo and ShowVideo leave Vungle alone.
    state = State::ERROR;
    engine().log().Info("Ad settings not loaded: " + result.error);
    co_return;
  }
  if (std::optional<std::vector<std::string>> fields = SplitFields(result.text)) values = std::move(*fields);
  // An answer whose first field is not "ad" changes no source or identifier. SetAdsSource must run
  // first, because it clears `values` to stop KeyFromServer.
  if (!values.empty() && values[0] == "ad") {
    SetAdsSource();
    KeyFromServer();
  }
}

// --- Applying a settings answer -----------------------------------------------------------------------

void Ads::SetAdsSource() {
  const SourceNumbers numbers = ParseSourceNumbers(values);
  // The two arrays run in parallel, in the order in which the answer gives its numbers; reorder
  // them only together.
  int32_t* sources[4] = {&bannerSource, &interstitialSource, &videoSource, &videoSource2};
  const char* keys[4] = {kBannerSource, kInterstitialSource, kVideoSource, kVideoSource2};
  for (int i = 0; i < numbers.parsed; ++i) {
    const int32_t number = numbers.numbers[static_cast<size_t>(i)];
    // An out-of-range number is skipped without ending the loop. With the limit at 3, the numbers
    // 2, 4, 3, 1 set the first, third and fourth source and leave the interstitial's as it was.
    if (number < 1 || number > numberOfSource) continue;
    *sources[i] = number;
    engine().prefs().SetInt(keys[i], number);
  }
  // Numbers before the bad field stay applied and stored. If two were parsed, the banner and
  // interstitial sources are kept, the log names field 3, and the network list and identifiers are
  // ignored.
  if (!numbers.complete()) {
    engine().log().Info("Ad settings: field " + std::to_string(numbers.parsed + 1) +
                        " is not a number; the rest of the answer is not applied");
    values.clear();  // KeyFromServer sees nothing either
    return;
  }
  const DisabledNetworks disabled = FindDisabledNetworks(values);
  netPosition = disabled.position;
  // Field 0 is "ad", so a usable position is at least 1. Without one there is nothing to disable,
  // and `values` stays filled for KeyFromServer.
  if (netPosition < 1) return;
  if (!disabled.countValid) {
    engine().log().Info("Ad settings: the count after \"net\" is not a number; the rest of the answer is not applied");
    values.clear();
    return;
  }
  numOfNet = disabled.count;
  for (const std::string& name : disabled.names) {
    // The adapter gets the full name; only the logged copy is shortened.
    appoDeal->Disable(name);
    engine().log().Info(SafeToShow(name, kLoggedFieldCharacters));
  }
  // A short list is reported but not rejected: a count of 3 followed by two names disables both,
  // and KeyFromServer still runs.
  if (static_cast<int32_t>(disabled.names.size()) < numOfNet)
    engine().log().Info("Ad settings: \"net\" names " + std::to_string(numOfNet) + " networks but only " +
                        std::to_string(disabled.names.size()) + " follow");
}

void Ads::KeyFromServer() {
  if (values.empty()) return;
  const KeyFields keys = FindKeyFields(values);
  // A field absent from the answer keeps its current value, yet all four are stored below. An
  // answer with only a new banner identifier therefore saves it beside the three already in use.
  if (keys.keyFromServer) keyFromServer = *keys.keyFromServer;
  if (keys.admobAppId) admobAppId = *keys.admobAppId;
  if (keys.admobBanner) admobBanner = *keys.admobBanner;
  if (keys.admobInterstitial) admobInterstitial = *keys.admobInterstitial;
  PrefStore& prefs = engine().prefs();
  prefs.SetString(kKeyFromServer, keyFromServer);
  prefs.SetString(kAdmobAppId, admobAppId);
  prefs.SetString(kAdmobBanner, admobBanner);
  prefs.SetString(kAdmobInterstitial, admobInterstitial);
  // Only the exact text "yes" changes the process-wide identifiers; other answers affect this
  // manager's fields and the preferences.
  if (keyFromServer == "yes") {
    Plugins::AdsMobKeys& inUse = AdKeysOf(engine()).mobKeys;
    inUse.androidAppID = admobAppId;
    inUse.androidBannerKey = admobBanner;
    inUse.androidInterstitialKey = admobInterstitial;
  }
}

// --- Preparing the placements ---------------------------------------------------------------------------

void Ads::Initialize() {
  // A reference, so setting it marks the whole process. A later manager returns here even if its
  // source numbers differ.
  bool& done = engine().process().Get<AdsInitialized>().done;
  if (done) return;
  done = true;
  InitBanner(bannerSource);
  InitInterstitial(interstitialSource);
  InitVideo(videoSource, videoSource2);
}

// Only 1 selects Google Mobile Ads; 2 and 3 both lead to Appodeal, since Vungle is used for video
// alone.
void Ads::InitBanner(int32_t source) {
  if (source == 1) {
    googleAds->RequestBanner();
    googleAds->ShowBanner();
    return;
  }
  appoDeal->InitializeType(AppodealSdk::kBanner, consent());
  appoDeal->RegisterBanner();
  appoDeal->ShowBanner();
}

void Ads::InitInterstitial(int32_t source) {
  if (source == 1) {
    // Requested ahead of time and not shown; ShowInterstitial displays it later.
    googleAds->RequestInterstitial();
    return;
  }
  appoDeal->InitializeType(AppodealSdk::kInterstitial, consent());
  appoDeal->RegisterInterstitial();
}

// The two sources are prepared independently, and 1 prepares nothing for video. With 3 and 2,
// Vungle is set up and Appodeal stands ready as its fallback.
void Ads::InitVideo(int32_t source, int32_t source2) {
  if (source == 3) {
    // The game is built for Android, so the Vungle path is the Android one.
    if (state != State::ERROR) networks().vungle.Init(androidVungleKey, androidVungleKey);
  } else if (source != 1) {
    appoDeal->InitializeType(AppodealSdk::kRewardedVideo, consent());
    appoDeal->RegisterRewardedVideo();
  }
  if (source2 != 1) {
    appoDeal->InitializeType(AppodealSdk::kRewardedVideo, consent());
    appoDeal->RegisterRewardedVideo();
  }
}

// --- Showing -------------------------------------------------------------------------------------------

void Ads::ShowInterstitial() {
  // Counted before the check below, so requests made too early are included.
  ++interstitialRequests_;
  engine().log().Info("Ads: interstitial requested (" + std::to_string(interstitialRequests_) + ")");
  if (!engine().process().Get<AdsInitialized>().done) return;
  if (interstitialSource == 1) {
    googleAds->ShowInterstitial();
    // Asks for the next interstitial straight after showing one, as InitInterstitial did for the
    // first.
    googleAds->RequestInterstitial();
  } else {
    appoDeal->ShowInterstitial();
  }
}

void Ads::ShowVideo() {
  ++videoRequests_;
  engine().log().Info("Ads: video requested (" + std::to_string(videoRequests_) + ")");
  if (!engine().process().Get<AdsInitialized>().done) return;
  if (videoSource == 1) return;
  if (videoSource == 3) {
    // Appodeal steps in when Vungle failed to qualify or has no advert, but only if the second
    // source is 2. With sources 3 and 1 and no advert, nothing is shown.
    if (state != State::ERROR && networks().vungle.IsAdvertAvailable())
      networks().vungle.PlayAd(false, "");
    else if (videoSource2 == 2)
      appoDeal->ShowVideo();
    return;
  }
  appoDeal->ShowVideo();
}

void Ads::Inspect(FieldVisitor& v) {
  v.Field("bannerSource", bannerSource);
  v.Field("interstitialSource", interstitialSource);
  v.Field("videoSource", videoSource);
  v.Field("videoSource2", videoSource2);
  v.Field("numberOfSource", numberOfSource);
  v.Field("netPosition", netPosition, kState);
  v.Field("numOfNet", numOfNet, kState);
  v.Field("URL", URL);
  v.Field("bundle", bundle);
  v.Field("androidVungleKey", androidVungleKey);
  v.Field("keyFromServer", keyFromServer, kState);
  v.Field("admobAppId", admobAppId);
  v.Field("admobBanner", admobBanner);
  v.Field("admobInterstitial", admobInterstitial);
  v.Field("state", state, kState);
  v.Field("values", values, kState);
  v.Field("webPageLoaded", webPageLoaded, kState);
  v.Field("videoRequests", videoRequests_, kState);
  v.Field("interstitialRequests", interstitialRequests_, kState);
}

}  // namespace sv
