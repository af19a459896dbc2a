/*
 * Lets callers build a sequence through a handle. Each building method first asks Building for the
 * live SequenceCore, then forwards to it; adding a tween also goes through Place, which takes the
 * tween from its manager and gives it to the sequence. Refused calls change nothing and still
 * return the handle, so chains carry on.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    Tween handle = TweenManager::Current().Adopt(std::make_unique<SequenceCore>());
    Sequence sequence;
    // Sequence adds no data of its own, so filling in the Tween part is enough to make the handle
    // complete.
    static_cast<Tween&>(sequence) = handle;
    return sequence;
}

// Returns null without a log when there is no core or it is not a sequence, and with an error once
// the sequence has started. The IsSequence check is what makes the cast valid.
SequenceCore* Sequence::Building(const char* operation) const {
    TweenCore* core = Core();
    if (!core || !core->IsSequence()) return nullptr;
    auto* sequence = static_cast<SequenceCore*>(core);
    if (!sequence->Building()) {
        Debug::LogError(std::string("Sequence.") + operation + ": the sequence has already started; nothing was added.");
        return nullptr;
    }
    return sequence;
}

// how is 0 for Append, 1 for Join and anything else for Insert, the only one that reads at.
Sequence& Sequence::Place(const char* operation, const Tween& tween, int how, float at) {
    SequenceCore* sequence = Building(operation);
    if (!sequence) return *this;
    TweenCore* child = TweenManager::Resolve(tween.slot_, tween.generation_);
    if (!child || child->killed) return *this;
    // The first test stops a sequence from owning itself; the others keep each tween under one
    // driver and one manager.
    if (child == sequence || child->parent || child->started || child->manager != sequence->manager) {
        Debug::LogError(std::string("Sequence.") + operation +
                        ": only a tween that has not started and belongs to no sequence can be added.");
        return *this;
    }
    // Ownership moves only after every check has passed, so a refused tween stays with its
    // manager.
    auto owned = sequence->manager->Detach(*child);
    if (!owned) return *this;
    switch (how) {
        case 0: sequence->Append(std::move(owned)); break;
        case 1: sequence->Join(std::move(owned)); break;
        default: sequence->Insert(at, std::move(owned)); break;
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Place("Append", tween, 0, 0.0f); }

Sequence& Sequence::Join(const Tween& tween) { return Place("Join", tween, 1, 0.0f); }

Sequence& Sequence::Insert(float atPosition, const Tween& tween) { return Place("Insert", tween, 2, atPosition); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = Building("AppendInterval")) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = Building("PrependInterval")) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (SequenceCore* s = Building("AppendCallback")) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (SequenceCore* s = Building("InsertCallback")) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
