#pragma once
// A sound asset as the headless engine knows it: a name and a length. Shared, like an asset
// reference: sources and configuration entries point at the same clip.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string clipName, float lengthSeconds) : name(std::move(clipName)), length(lengthSeconds) {}

    static std::shared_ptr<const AudioClip> Create(std::string clipName, float lengthSeconds) {
        return std::make_shared<const AudioClip>(std::move(clipName), lengthSeconds);
    }

    const std::string name;
    const float length;  // seconds
};

}  // namespace engine
