#include "platform/ad_networks.h"

#include <memory>

#include "platform/engine.h"

namespace sv {

namespace {
// ProcessState default-constructs its records and keeps them in std::any (copyable), so the
// networks, which refer to each other, live behind a shared pointer.
struct AdNetworksRecord {
  std::shared_ptr<AdNetworks> networks = std::make_shared<AdNetworks>();
};
}  // namespace

AdNetworks& AdNetworksOf(Engine& engine) { return *engine.process().Get<AdNetworksRecord>().networks; }

}  // namespace sv
