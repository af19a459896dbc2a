#pragma once
// Freezes a built UI layout: once enabled, after one frame and closeDuration seconds, it switches
// off every listed layout group, fitter and layout element, once and for good.
#include <memory>

#include "core/utils/LayoutCloserLayouts.h"
#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

class LayoutCloser : public engine::Behaviour {
public:
    // The record is shared with the component finder, which fills one of the same kind.
    using Layouts = LayoutCloserLayouts;

    // Editor-set.
    std::shared_ptr<Layouts> layouts = std::make_shared<Layouts>();
    float closeDuration = 1.0f;

    bool IsClosed() const { return _closed; }

    void OnEnable() override;

private:
    static engine::Routine CloseLayouts(engine::Ref<LayoutCloser> self, float seconds);
    void DisableAll();

    bool _closed = false;
    engine::Coroutine _closeRoutine;
};
