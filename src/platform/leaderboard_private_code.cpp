/*
 * Takes the private code from the caller's text or else the player's file, cut to one line.
 */
#include "platform/leaderboard_private_code.h"

#include <fstream>

namespace sv {
namespace {

std::string FirstLine(std::string text) {
  text = text.substr(0, text.find_first_of("\r\n"));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string ReadLeaderboardPrivateCode(const std::string& given, const std::filesystem::path& userDir) {
  // Emptiness is tested before trimming, so a given " " returns an empty code without trying the
  // file.
  if (!given.empty()) return FirstLine(given);
  std::ifstream file(userDir / "leaderboard-private-code");
  std::string line;
  if (file) std::getline(file, line);
  return FirstLine(line);
}

}  // namespace sv
