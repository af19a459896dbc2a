#pragma once
// A drop-down selector: a list of options and the index of the chosen one, shown in its caption.
// Setting the value clamps it to the options and raises onValueChanged synchronously, only when the
// value changes; SetValueWithoutNotify never raises it.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/ui/TextContent.h"

namespace engine {

class Dropdown : public Behaviour {
public:
    struct OptionData {
        OptionData() = default;
        OptionData(std::string optionText) : text(std::move(optionText)) {}
        std::string text;
        std::string image;  // sprite name, empty for none
    };

    std::vector<OptionData> options;
    Ref<TextContent> captionText;  // shows the chosen option's text; may be absent
    bool interactable = true;
    Event<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int newValue);
    void SetValueWithoutNotify(int newValue);

    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();

    // A player's pick, the path a finger takes: refused (false) while the drop-down is inactive,
    // disabled or not interactable.
    bool PickOption(int index);

private:
    int Clamp(int v) const;
    void Set(int newValue, bool notify);

    int value_ = 0;
};

}  // namespace engine
