#pragma once
// Preference keys of the consent scene (GDPR), with who writes (W) and reads (R) each.
namespace sv {

// int, 0. W: the consent scene writes 1 on either answer. R: the start-up scene (default 0).
inline constexpr const char* kResultGdpr = "result_gdpr";
// int, 0. W: the consent scene, 1 on yes and 0 on no. R: nobody.
inline constexpr const char* kResultGdprSdk = "result_gdpr_sdk";

}  // namespace sv
