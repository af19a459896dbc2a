#pragma once
// A frozen device at +03:00 (local date 2026-05-10) and the en-US culture, restored afterwards:
// where the date and time tests format and parse.
#include <gtest/gtest.h>

#include <memory>

#include "engine/culture/CultureInfo.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace zelta::testsupport {

class FrozenUsDevice : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<engine::ManualClock>(
            engine::DateTime(2026, 5, 10, 8, 0, 0, engine::DateTimeKind::Utc), engine::TimeSpan(3, 0, 0));
        engine::Clock::SetDevice(clock);
    }
    void TearDown() override {
        engine::Clock::SetDevice(nullptr);
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::EnUS());
    }
    std::shared_ptr<engine::ManualClock> clock;
    const engine::CultureInfo& us = engine::CultureInfo::EnUS();
};

}  // namespace zelta::testsupport
