#include "ads/ads.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sv {
namespace {

TEST(AdsTest, EachRequestIsCountedAndLoggedAndReturnsAtOnce) {
  Log log;
  log.SetEcho(false);
  EngineServices services;
  services.log = &log;
  Engine engine(EngineConfig{}, services);
  Ads& ads = engine.CreateObject("UserData(Clone)").AddComponent<Ads>();
  ads.ShowInterstitial();
  ads.ShowVideo();
  ads.ShowInterstitial();
  EXPECT_EQ(ads.interstitialRequests(), 2);
  EXPECT_EQ(ads.videoRequests(), 1);
  EXPECT_EQ(log.TakeRecent(), (std::vector<std::string>{"Ads: interstitial requested (1)",
                                                        "Ads: video requested (1)",
                                                        "Ads: interstitial requested (2)"}));
  EXPECT_EQ(PrintField(ads, "interstitialRequests"), "2");
  EXPECT_EQ(PrintField(ads, "videoRequests"), "1");
}

}  // namespace
}  // namespace sv
