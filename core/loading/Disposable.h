#pragma once
// A subscription's handle: disposing it stops every further notification to its observer.
#include <memory>

namespace Zelta::Utils {

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<bool> disposed) : disposed_(std::move(disposed)) {}

    void Dispose() {
        if (disposed_) *disposed_ = true;
    }
    bool IsDisposed() const { return !disposed_ || *disposed_; }

private:
    std::shared_ptr<bool> disposed_;
};

}  // namespace Zelta::Utils
