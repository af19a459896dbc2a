#pragma once
// A timeline of tweens and callbacks. Children start when the playhead reaches them, so a tween
// appended after another reads its start value where the first one ended.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    bool IsSequence() const override { return true; }
    bool Building() const { return !started; }

    // Each returns false, with an error log, when the item cannot be placed.
    bool Append(std::unique_ptr<TweenCore> child);
    bool Join(std::unique_ptr<TweenCore> child);
    bool Insert(double at, std::unique_ptr<TweenCore> child);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(TweenCallback callback);
    void InsertCallback(double at, TweenCallback callback);

    template <class F>
    void ForEachChild(F&& f) {
        for (auto& item : items_)
            if (item.tween) f(*item.tween);
    }

protected:
    void Startup() override {}
    void Render(double loopTime, int loop, bool jump) override;

private:
    struct Item {
        double start = 0.0;
        std::unique_ptr<TweenCore> tween;  // or
        TweenCallback callback;
        bool fired = false;
    };

    void Place(double at, Item item);
    void SweepForward(double to);
    void SweepBackward(double to);
    void Rewind();

    std::vector<Item> items_;  // ordered by start, stable
    double lastPlaced_ = 0.0;  // where Join puts the next child
    double cursor_ = 0.0;      // timeline position last shown
};

}  // namespace engine
