#pragma once
// A cold stream made from a subscribe function: nothing happens before a subscription, and each
// subscription runs the function again with its own observer.
#include <exception>
#include <functional>
#include <utility>

#include "core/loading/Disposable.h"
#include "core/loading/Observer.h"

namespace Zelta::Utils {

template <class T>
class Observable {
public:
    using SubscribeFunction = std::function<void(Observer<T>)>;

    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    Disposable Subscribe(std::function<void(T)> onNext, std::function<void(std::exception_ptr)> onError = nullptr,
                         std::function<void()> onCompleted = nullptr) const {
        Observer<T> observer(std::move(onNext), std::move(onError), std::move(onCompleted));
        Disposable subscription = observer.Subscription();
        subscribe_(observer);
        return subscription;
    }

private:
    SubscribeFunction subscribe_;
};

}  // namespace Zelta::Utils
