#pragma once
// The game's adapter to the Appodeal SDK and the listener of its callbacks, which only log and
// keep a status label.
#include <memory>
#include <string>

#include "platform/appodeal_sdk.h"

namespace sv {

class Log;

class AppodealDemo {
 public:
  // Creation: the app key, the runtime permissions asked with this as listener, the location and
  // external-storage permission checks switched off.
  AppodealDemo(AppodealSdk& sdk, std::string appKey, Log& log);

  void Disable(const std::string& network);
  void ShowBanner();
  void ShowInterstitial();
  void ShowVideo();

  // Callback registration and initialisation of one ad type, as the manager's Init steps use them.
  void InitializeType(int adType, bool consent);
  void RegisterBanner();
  void RegisterInterstitial();
  void RegisterRewardedVideo();

  const std::string& appKey() const { return appKey_; }
  const std::string& status() const { return *status_; }

 private:
  AdEventHandler Listener(const std::string& what);
  AppodealSdk& sdk_;
  std::string appKey_;
  Log& log_;
  std::shared_ptr<std::string> status_ = std::make_shared<std::string>();
};

}  // namespace sv
