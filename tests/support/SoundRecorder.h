/*
 * The constructor sets up and activates the manager, then hooks a listener through a static call;
 * it appends to a list until the destructor unhooks it.
 */
#pragma once
// Places the shipped sound manager in a test world and records every sound it starts, in order.
#include <vector>

#include <gtest/gtest.h>

#include "core/sound/SoundConfiguration.h"
#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"

namespace zelta::testsupport {

class SoundRecorder {
public:
    explicit SoundRecorder(engine::testing::World& world) {
        auto& go = world.CreateObject("Sounds");
        // Kept inactive so that the component is added and configured before its object goes
        // active.
        go.SetActive(false);
        auto& sounds = go.AddComponent<ZeltaSDK::SoundManager>();
        const auto configuration = ZeltaSDK::SoundConfiguration::Load();
        EXPECT_TRUE(configuration.has_value());
        // A failed EXPECT_TRUE does not stop the constructor, so an empty optional can still reach
        // this line.
        if (configuration) sounds.ApplyConfiguration(*configuration);
        go.SetActive(true);
        // The lambda holds this object's address, hence the reset in the destructor and the
        // deleted copies.
        ZeltaSDK::SoundManager::SetStartListener([this](ZeltaSDK::WhichSound sound) { played.push_back(sound); });
    }
    ~SoundRecorder() { ZeltaSDK::SoundManager::SetStartListener(nullptr); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    std::vector<ZeltaSDK::WhichSound> played;
};

}  // namespace zelta::testsupport
