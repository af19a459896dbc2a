#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

TEST(LocalRateMeService, TheDialogIsAnOverlayShownOncePerRequestUntilAnswered) {
    using Answer = sdk::rateme::LocalRateMeService::Answer;
    sdk::rateme::LocalRateMeService service;
    std::vector<std::string> seen;
    service.SetPresenter([&](const std::string& line) { seen.push_back(line); });
    EXPECT_FALSE(service.AnswerDialog(Answer::Later)) << "nothing on screen to answer";

    // Three requests while the first dialog is up: one dialog, every call recorded.
    for (int i = 0; i < 3; ++i) service.ShowRateBox(0, true, false);
    EXPECT_EQ(service.Calls().size(), 3u);
    EXPECT_EQ(service.ShownCount(), 1);
    EXPECT_EQ(service.OnScreen(), 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("rate-me: dialog on screen: ", 0), 0u) << seen[0];
    ASSERT_EQ(service.Presentation().size(), 1u);

    struct Step {
        Answer answer;
        bool asksAgain;
        const char* said;
    };
    // Later asks again at the next request; rating or never ends the asking for the run.
    for (const Step& step : {Step{Answer::Later, true, "rate-me: the player will rate later"},
                             Step{Answer::Never, false, "rate-me: the player never wants to be asked"}}) {
        SCOPED_TRACE(step.said);
        ASSERT_TRUE(service.OnScreen());
        EXPECT_TRUE(service.AnswerDialog(step.answer));
        EXPECT_EQ(seen.back(), step.said);
        EXPECT_FALSE(service.OnScreen());
        EXPECT_TRUE(service.Presentation().empty());
        service.ShowRateBox(0, true, false);
        EXPECT_EQ(service.OnScreen().has_value(), step.asksAgain);
    }
    EXPECT_EQ(service.ShownCount(), 2);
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
