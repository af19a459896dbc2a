#pragma once
// The progress of an asynchronous scene load or unload. Completion always comes on a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation;

struct AsyncOperationState {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
    std::string error;
    std::vector<std::function<void(const AsyncOperation&)>> completed;
};

class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<AsyncOperationState>()) {}

    // 0.9 once loaded while activation is held back; 1 when done.
    float progress() const { return state_->progress; }
    bool isDone() const { return state_->isDone; }
    bool allowSceneActivation() const { return state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { state_->allowSceneActivation = allow; }
    bool failed() const { return state_->failed; }
    const std::string& error() const { return state_->error; }

    // Called when the operation completes (at once if it has).
    void OnCompleted(std::function<void(const AsyncOperation&)> callback) const;

    // Used by the scene system.
    void SetProgress(float value) const { state_->progress = value; }
    void Complete(bool failedOperation, std::string errorText = {}) const;

private:
    std::shared_ptr<AsyncOperationState> state_;
};

}  // namespace engine
