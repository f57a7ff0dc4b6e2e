/*
 * Keeps a growing list of calls and the number of them TakeNew has handed out. TakeNew copies the
 * tail without removing it, so Count and Has still search the whole history.
 */
#include "platform/ad_call_log.h"

#include <algorithm>

namespace sv {

std::string AdCall::ToString() const {
  std::string line = "ads " + network + " " + call;
  for (const std::string& arg : args) line += " " + arg;
  return line;
}

void AdCallLog::Add(std::string network, std::string call, std::vector<std::string> args) {
  calls_.push_back({std::move(network), std::move(call), std::move(args)});
}

std::vector<AdCall> AdCallLog::TakeNew() {
  // With five calls recorded and taken_ at 3, this copies those at 3 and 4; asking again at once
  // gives an empty vector.
  std::vector<AdCall> fresh(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
  taken_ = calls_.size();
  return fresh;
}

int AdCallLog::Count(const std::string& network, const std::string& call) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) {
    return c.network == network && c.call == call;
  }));
}

bool AdCallLog::Has(const std::string& network, const std::string& call) const {
  return Count(network, call) > 0;
}

}  // namespace sv
