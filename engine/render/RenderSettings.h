#pragma once
// Scene-wide rendering switches. Recorded state only, like the rest of rendering.
namespace engine {

class RenderSettings {
public:
    RenderSettings() = delete;

    static bool fog() { return fog_; }
    static void SetFog(bool value) { fog_ = value; }

private:
    static inline bool fog_ = false;
};

}  // namespace engine
