#pragma once
// A fixture with its own new temporary folder (a unique name from the prefix) and a sink that
// keeps every log line; both go at the end of the test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace zelta::testsupport {

class LoggedTempFolder : public ::testing::Test {
protected:
    explicit LoggedTempFolder(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix_ + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        engine::Debug::AddSink(log_);
    }
    void TearDown() override {
        engine::Debug::RemoveSink(log_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::filesystem::path folder_;
    std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();

private:
    std::string prefix_;
};

}  // namespace zelta::testsupport
