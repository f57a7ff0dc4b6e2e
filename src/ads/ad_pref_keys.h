#pragma once
// Preference keys of the consent panel and the advertising manager, with who writes (W) and reads
// (R) each (the consent scene's own keys are in flow/gdpr_keys.h). Booleans are the ints 1 and 0 (only exactly 1 reads true).
#include <cstdint>

namespace sv {

// --- The consent panel -------------------------------------------------------------------------------
// boolean, false. W: the consent panel's agree. R: the consent panel's start.
inline constexpr const char* kAgreeBool = "AgreeBool";

// --- The ad manager ----------------------------------------------------------------------------------
// int. A stored 0 (or absence) is replaced by the default below and written back.
// W: the ad manager's creation and the remote settings. R: the ad manager's creation.
inline constexpr const char* kBannerSource = "BannerSource";
inline constexpr int32_t kDefaultBannerSource = 1;
inline constexpr const char* kInterstitialSource = "InterstitialSource";
inline constexpr int32_t kDefaultInterstitialSource = 1;
inline constexpr const char* kVideoSource = "VideoSource";
inline constexpr int32_t kDefaultVideoSource = 2;
inline constexpr const char* kVideoSource2 = "VideoSource2";
inline constexpr int32_t kDefaultVideoSource2 = 2;
// string. Absent: the built-in ad identifiers are used; present: the three below are read.
// W: after each accepted remote settings response. R: the ad manager's creation.
inline constexpr const char* kKeyFromServer = "KeyFromServer";
inline constexpr const char* kAdmobAppId = "AdmobAppId";              // string, as KeyFromServer
inline constexpr const char* kAdmobBanner = "AdmobBanner";            // string, as KeyFromServer
inline constexpr const char* kAdmobInterstitial = "AdmobInterstitial";  // string, as KeyFromServer

}  // namespace sv
