/*
 * OnEnable starts a delayed routine that disables the listed components and then sets _closed,
 * after which further enables do nothing.
 */
#include "core/ui/LayoutCloser.h"

namespace {

template <class T>
void DisableEach(const std::vector<engine::Ref<T>>& components) {
    for (const auto& component : components)
        if (T* c = component.Get()) c->SetEnabled(false);
}

}  // namespace

void LayoutCloser::OnEnable() {
    if (_closed) return;
    // Enabling again before the layouts are closed restarts the full delay instead of running two
    // routines.
    StopCoroutine(_closeRoutine);
    _closeRoutine = StartCoroutine(CloseLayouts(engine::Ref<LayoutCloser>(this), closeDuration));
}

engine::Routine LayoutCloser::CloseLayouts(engine::Ref<LayoutCloser> self, float seconds) {
    const engine::NextFrame frame{};
    co_await frame;
    const engine::WaitForSeconds wait{seconds};
    co_await wait;
    // The component may be gone after the waits, so the reference is tested before use.
    if (!self) co_return;
    self->DisableAll();
    self->_closed = true;
}

void LayoutCloser::DisableAll() {
    const Layouts* record = layouts.get();
    if (!record) return;
    DisableEach(record->verticalLayouts);
    DisableEach(record->horizontalLayouts);
    DisableEach(record->contentSizeFitters);
    DisableEach(record->layoutElements);
    DisableEach(record->gridLayouts);
}
