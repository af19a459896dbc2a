#pragma once
// The mediation platform an ad-revenue record came through.
namespace sdk::attribution {

enum class MediationNetwork { ApplovinMax, Custom };

const char* MediationNetworkName(MediationNetwork network);

}  // namespace sdk::attribution
