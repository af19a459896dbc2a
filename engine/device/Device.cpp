/*
 * Keeps one process-wide set of facts, built from its defaults on first use. The setters change it
 * in place, so a reference from Facts sees later values.
 */
#include "engine/device/Device.h"

namespace engine {

namespace {
DeviceFacts& Current() {
    static DeviceFacts facts;
    return facts;
}
}  // namespace

const DeviceFacts& Device::Facts() { return Current(); }
void Device::SetFacts(DeviceFacts facts) { Current() = std::move(facts); }
void Device::SetInternetReachable(bool reachable) { Current().internetReachable = reachable; }

}  // namespace engine
