// A game told to stay offline sends nothing: neither in the window nor headless on the real
// network does a request reach the game's server, while the same game online asks it for the ad
// settings and the country.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "hostile_server.h"
#include "support/app_world.h"

namespace sv {
namespace {

using test::AppWorld;
using test::HostileServer;
using test::Hostility;
using SteadyClock = std::chrono::steady_clock;

// Requests the game's start-up sends to `server` in a few seconds of play.
int RequestsOfAStart(HostileServer& server, bool headless, bool offline) {
  AppWorld world(1, [&](AppOptions& options) {
    options.headless = headless;
    options.liveWeb = headless;
    options.offline = offline;
    options.services.server = server.Url("");
    options.startScene = "Reelhaven";  // its profile asks for the ad settings and the country
  });
  world.app().Start();
  // Long enough for the start-up scenes to ask: online, both requests arrive well within it.
  const auto end = SteadyClock::now() + std::chrono::seconds(4);
  for (int frame = 0; frame < 600 || SteadyClock::now() < end; ++frame) {
    world.app().Step();
    if (frame % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!offline && server.requests() >= 2) break;
  }
  return server.requests();
}

TEST(Offline, NoRequestLeavesTheGameInTheWindowOrHeadlessOnTheRealNetwork) {
  struct Case {
    const char* name;
    bool headless, offline;
  };
  const Case cases[] = {
      {"window, online", false, false},
      {"window, offline", false, true},
      {"headless on the real network, offline", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostileServer server(Hostility::Plain, "");
    const int requests = RequestsOfAStart(server, c.headless, c.offline);
    if (c.offline) EXPECT_EQ(requests, 0);
    else EXPECT_GE(requests, 2) << "online, the start-up asks for the ad settings and the country";
  }
}

}  // namespace
}  // namespace sv
