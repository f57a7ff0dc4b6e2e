#pragma once
// The record of every call the game makes into the ad network SDKs, in order. Headless runs print
// it (`print ads`), tests assert on it; the window shows the house ads the calls bring up.
#include <string>
#include <vector>

namespace sv {

struct AdCall {
  std::string network;  // "admob", "appodeal" or "vungle"
  std::string call;
  std::vector<std::string> args;
  // "ads NETWORK CALL ARG ARG..."
  std::string ToString() const;
};

class AdCallLog {
 public:
  void Add(std::string network, std::string call, std::vector<std::string> args = {});
  const std::vector<AdCall>& all() const { return calls_; }
  // The calls recorded since the previous call of TakeNew.
  std::vector<AdCall> TakeNew();
  // Whether a call with this network and name was made (any arguments).
  bool Has(const std::string& network, const std::string& call) const;
  int Count(const std::string& network, const std::string& call) const;

 private:
  std::vector<AdCall> calls_;
  size_t taken_ = 0;
};

}  // namespace sv
