#pragma once
// A pedestrian's scripted conversation: exchanges in order, each the NPC's line and the officer's
// options (the first two are the buttons). The option's type says what choosing it does.
#include <cstdint>
#include <string>
#include <vector>

namespace CopPatrol {

enum class DialogSelectionType : int32_t { None = 0, LETGO = 1, ARREST = 2, SEARCH = 3 };

struct SelectableDialog {
    std::string dialog;
    DialogSelectionType selectionType = DialogSelectionType::None;
};

struct QuestionAnswerDoubles {
    std::string answer;  // the NPC's line, shown first; empty shows the options at once
    std::vector<SelectableDialog> selectableDialog;
};

struct NPCDialogs {
    std::vector<QuestionAnswerDoubles> questionAnswerDoubles;

    // A closing exchange: the last one, with both options of type None.
    bool EndsWithClosingExchange() const;
};

}  // namespace CopPatrol
