#pragma once
// The screen as game code reads it (from the device facts), and a watch that tells when its aspect
// ratio has moved, for layouts that depend on it: phones rotate and fold, windows resize.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Width over height; 0 for a screen of no height.
    static float aspect();
};

class ScreenAspectWatch {
public:
    explicit ScreenAspectWatch(float threshold) : threshold_(threshold) {}

    // Takes the current aspect as the one seen.
    void Take() { seen_ = Screen::aspect(); taken_ = true; }
    // True (and the current aspect taken) when nothing was taken yet or the aspect differs from the
    // one seen by more than the threshold.
    bool Changed();
    float seen() const { return seen_; }

private:
    float threshold_;
    float seen_ = 0.0f;
    bool taken_ = false;
};

}  // namespace engine
