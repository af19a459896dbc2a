/*
 * Keeps the chosen index and the caption in step: both setters go through Set, which clamps,
 * stores, refreshes the caption and only then notifies, so listeners see the new state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

int Dropdown::Clamp(int v) const {
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int newValue, bool notify) {
    const int clamped = Clamp(newValue);
    // Compared after clamping: with three options and value 2, setting 9 clamps to 2 and changes
    // nothing.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int newValue) { Set(newValue, true); }
void Dropdown::SetValueWithoutNotify(int newValue) { Set(newValue, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (TextContent* caption = captionText.Get()) {
        // The options are public and can shrink without the value being clamped again; the caption
        // is then emptied.
        caption->SetText(value_ < static_cast<int>(options.size()) ? options[value_].text : std::string());
    }
}

bool Dropdown::PickOption(int index) {
    if (!isActiveAndEnabled() || !interactable) return false;
    SetValue(index);
    return true;
}

}  // namespace engine
