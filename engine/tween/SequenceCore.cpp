/*
 * Holds a timeline of child tweens and callbacks and plays it. Building methods place items in
 * order of start time and extend the duration. Render then turns loop time into a target position
 * and sweeps the items between cursor_ and that target, forward or backward, or only repositions
 * on a jump.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace engine {

// Linear lets Render use the timeline directly.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

void SequenceCore::Place(double at, Item item) {
    if (at < 0.0) at = 0.0;
    item.start = at;
    double end = at;
    if (item.tween) {
        item.tween->parent = this;
        // The span is read at placing, so the child's delay and loops count as they are now.
        end += item.tween->Span();
    }
    duration = std::max(duration, end);
    // upper_bound puts an item after those with the same start, so equal times play in the order
    // added. SweepForward relies on this sorting.
    auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
}

bool SequenceCore::Append(std::unique_ptr<TweenCore> child) {
    // Starts at the current end: after a 2 s tween joined by a 3 s one, the next starts at 3.
    lastPlaced_ = duration;
    return Insert(duration, std::move(child));
}

bool SequenceCore::Join(std::unique_ptr<TweenCore> child) { return Insert(lastPlaced_, std::move(child)); }

bool SequenceCore::Insert(double at, std::unique_ptr<TweenCore> child) {
    if (!child) return false;
    if (child->Endless()) {
        Debug::LogError("A tween that loops for ever cannot be part of a sequence; it plays once.");
        // Must be settled before Place reads the span.
        child->loops = 1;
    }
    // Callbacks leave this alone, so a Join after a callback still lines up with the last tween.
    lastPlaced_ = std::max(0.0, at);
    Item item;
    item.tween = std::move(child);
    Place(at, std::move(item));
    return true;
}

// No item is stored; the longer duration just moves later appends.
void SequenceCore::AppendInterval(double seconds) { duration += std::max(0.0, seconds); }

void SequenceCore::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    // Shifting every start equally keeps the list sorted, and lastPlaced_ moves along so Join
    // still matches.
    for (auto& item : items_) item.start += seconds;
    lastPlaced_ += seconds;
    duration += seconds;
}

void SequenceCore::AppendCallback(TweenCallback callback) { InsertCallback(duration, std::move(callback)); }

void SequenceCore::InsertCallback(double at, TweenCallback callback) {
    Item item;
    item.callback = std::move(callback);
    Place(at, std::move(item));
}

void SequenceCore::Render(double loopTime, int loop, bool jump) {
    // Linear (the default) maps the timeline as it is, without a round trip through float.
    double target;
    if (ease == Ease::Linear && !easeCurve) {
        // Odd yoyo loops run from the end: with duration 4, loop time 1 maps to 3.
        bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
        target = std::clamp(backward ? duration - loopTime : loopTime, 0.0, duration);
    } else {
        target = EaseAt(static_cast<float>(LoopFraction(loopTime, loop))) * duration;
    }
    if (jump) {
        // A restarting loop rewinds to the start; a yoyo turning round is already where it should be.
        if (loopType != LoopType::Yoyo) Rewind();
        cursor_ = target;
        return;
    }
    if (target >= cursor_) SweepForward(target);
    else SweepBackward(target);
    // A callback during the sweep may have killed the sequence.
    if (!killed) cursor_ = target;
}

void SequenceCore::SweepForward(double to) {
    const double from = cursor_;
    // Index loop: a callback may not add items (the sequence has started), but it may kill us.
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& item = items_[i];
        // Items are sorted by start, so nothing after this one is due either.
        if (item.start > to) break;
        if (item.callback) {
            if (item.fired) continue;
            // Set before the call, so a callback that throws is not run again on the next sweep.
            item.fired = true;
            TweenCallback call = item.callback;
            try {
                call();
            } catch (...) {
                Debug::LogError(DescribeCurrentException());
            }
            continue;
        }
        TweenCore& child = *item.tween;
        if (child.killed) continue;
        // Already finished before this sweep began, so there is nothing left to render.
        if (child.completed && item.start + child.Span() <= from) continue;
        // Capped at the child's end: start 1, span 2 and target 5 give 2, so a long step still
        // finishes it.
        double local = std::min(to - item.start, child.Span());
        child.GoTo(local);
    }
}

// Runs from the last item to the first, so where two tweens drive one value the earlier has the
// final say.
void SequenceCore::SweepBackward(double to) {
    for (size_t i = items_.size(); i-- > 0 && !killed;) {
        Item& item = items_[i];
        if (item.start > cursor_) continue;
        if (item.callback) {
            if (item.start > to) item.fired = false;  // fires again on the next forward pass
            continue;
        }
        TweenCore& child = *item.tween;
        if (child.killed || !child.started) continue;
        // A child starting after the target is clamped to 0, its own beginning.
        child.Seek(std::clamp(to - item.start, 0.0, child.Span()));
    }
}

// Rearms each callback and returns started children to their beginning, last first; the caller
// sets cursor_.
void SequenceCore::Rewind() {
    for (size_t i = items_.size(); i-- > 0 && !killed;) {
        Item& item = items_[i];
        item.fired = false;
        if (item.tween && !item.tween->killed && item.tween->started) item.tween->Seek(0.0);
    }
}

}  // namespace engine
