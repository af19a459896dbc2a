#pragma once
// The receiving end of one subscription. Values, then one completion or one error; nothing after
// either, and nothing once the subscription is disposed. Copies share one state.
#include <exception>
#include <functional>
#include <memory>

#include "core/loading/Disposable.h"

namespace Zelta::Utils {

template <class T>
class Observer {
public:
    Observer(std::function<void(T)> onNext, std::function<void(std::exception_ptr)> onError, std::function<void()> onCompleted)
        : state_(std::make_shared<State>()) {
        state_->onNext = std::move(onNext);
        state_->onError = std::move(onError);
        state_->onCompleted = std::move(onCompleted);
    }

    bool IsStopped() const { return *state_->disposed || state_->finished; }
    void OnNext(T value) const {
        if (!IsStopped() && state_->onNext) state_->onNext(std::move(value));
    }
    void OnError(std::exception_ptr error) const {
        if (IsStopped()) return;
        state_->finished = true;
        if (state_->onError) state_->onError(error);
    }
    void OnCompleted() const {
        if (IsStopped()) return;
        state_->finished = true;
        if (state_->onCompleted) state_->onCompleted();
    }
    Disposable Subscription() const { return Disposable(state_->disposed); }

private:
    struct State {
        std::function<void(T)> onNext;
        std::function<void(std::exception_ptr)> onError;
        std::function<void()> onCompleted;
        std::shared_ptr<bool> disposed = std::make_shared<bool>(false);
        bool finished = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Zelta::Utils
