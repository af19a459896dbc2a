#pragma once
// A text the player types. Setting the text cuts it to the character limit (code points; 0 is no
// limit) and raises onValueChanged only when it differs; SetTextWithoutNotify never does. A password
// field shows a bullet per character. What the keyboard types first goes through onValidateInput when
// one is set (text set from code does not), so a field can drop what it will not take.
#include <functional>
#include <string>

#include "engine/objects/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextContent.h"

namespace engine {

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password, Pin };

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    Ref<TextContent> textComponent;  // shows displayText(); may be absent
    // The font the field draws with, by name (content/Fonts); empty when none is assigned.
    std::string fontAsset;
    // Takes what the keyboard typed and gives what the field keeps.
    std::function<std::string(const std::string&)> onValidateInput;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    std::string displayText() const;

    // The keyboard's path: refused (false) when the field does not accept input; otherwise validates
    // and sets the text and ends the edit.
    bool Type(std::string value);

private:
    void Set(std::string value, bool notify);
    std::string text_;
};

}  // namespace engine
