#pragma once
// An engine on the real web client, with short timeouts, an in-memory store and the game's build
// settings: the ad manager, the consent panel and the leaderboard client talk to loopback servers
// through it while frames run as the game loop runs them.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ads/ads.h"
#include "ads/consent.h"
#include "platform/curl_web_client.h"
#include "platform/game_object.h"
#include "platform/leaderboard_client.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv::test {

// Short enough that a case that waits for a timeout takes half a second.
inline constexpr std::chrono::milliseconds kTestConnectTimeout{300};
inline constexpr std::chrono::milliseconds kTestTotalTimeout{500};

class HostileWorld : public EngineWorld {
 public:
  using Clock = std::chrono::steady_clock;

  HostileWorld() { services.web = &liveWeb; }
  ~HostileWorld() { Restart(); }  // the engine ends before the web client it uses

  ConsentFlags& consent() { return engine().process().Get<ConsentFlags>(); }

  // The ad manager on its profile object, asking `url` for its settings.
  Ads& CreateAds(const std::string& url) {
    Ads& ads = engine().CreateObject("UserData(Clone)").AddComponent<Ads>();
    ads.URL = url;
    return ads;
  }
  // The consent panel with its hidden terms panel and text, asking `url` for the country.
  Consent& CreateConsent(const std::string& url) {
    GameObject& panel = engine().CreateObject("TermsOfServicePanel");
    TextMesh& text = engine().CreateObject("ChangeText").AddComponent<TextMesh>();
    panel.SetActive(false);
    Consent& consent = engine().CreateObject("Consent").AddComponent<Consent>();
    consent.TermsOfServicePanel = panel.ref();
    consent.ChangeText = text.RefTo(&text);
    consent.URL = url;
    terms_ = &panel;
    return consent;
  }
  bool TermsShown() const { return terms_ && terms_->activeSelf(); }
  LeaderboardClient& CreateLeaderboard(const std::string& url) {
    LeaderboardClient& client = engine().CreateObject("Leaderboard").AddComponent<LeaderboardClient>();
    client.serverUrl = url;
    client.publicCode = "00112233445566778899aabb";
    return client;
  }

  // Runs frames, a millisecond apart, until `done` or 5 s; returns the frames run.
  int StepUntil(const std::function<bool()>& done) {
    const auto end = Clock::now() + std::chrono::seconds(5);
    int frames = 0;
    while (!done() && Clock::now() < end) {
      const auto before = Clock::now();
      engine().Step();
      longestFrame = std::max(longestFrame, Clock::now() - before);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
  }

  // Log lines so far that begin with `prefix`.
  int Logged(const std::string& prefix) const {
    int count = 0;
    for (const std::string& line : log.History()) count += line.rfind(prefix, 0) == 0;
    return count;
  }

  CurlWebClient liveWeb{kTestConnectTimeout, kTestTotalTimeout};
  Clock::duration longestFrame{};

 private:
  GameObject* terms_ = nullptr;
};

}  // namespace sv::test
