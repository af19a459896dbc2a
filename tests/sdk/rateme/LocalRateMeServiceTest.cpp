#include <gtest/gtest.h>

#include <memory>

#include "sdk/rateme/LocalRateMeService.h"

namespace {

TEST(LocalRateMeService, RecordsEveryCallInOrderAndKeepsEachCounterApart) {
    sdk::rateme::LocalRateMeService service;
    service.TriggerCounter(1);
    service.IncrementCounter(2, true);
    service.ShowRateBox(1, false, true);
    service.DecrementCounter(1);
    service.DecrementCounter(1);
    EXPECT_EQ(service.Calls(), (std::vector<std::string>{"Trigger 1", "Increment 2 force=1",
                                                         "Show 1 ignoreGlobal=0 forceCustom=1", "Decrement 1",
                                                         "Decrement 1"}));
    EXPECT_EQ(service.Counter(1), -1);
    EXPECT_EQ(service.Counter(2), 1);
    EXPECT_EQ(service.Counter(3), 0);
    EXPECT_EQ(service.ShownCount(), 1);
}

TEST(RateMeService, TheDefaultIsLocalAndAnInstalledServiceIsUsed) {
    auto installed = std::make_shared<sdk::rateme::LocalRateMeService>();
    sdk::rateme::RateMeService::SetInstance(installed);
    sdk::rateme::RateMeService::Instance().TriggerCounter(9);
    EXPECT_EQ(installed->Calls(), (std::vector<std::string>{"Trigger 9"}));
    sdk::rateme::RateMeService::SetInstance(nullptr);
    EXPECT_NE(dynamic_cast<sdk::rateme::LocalRateMeService*>(&sdk::rateme::RateMeService::Instance()), nullptr);
}

}  // namespace
