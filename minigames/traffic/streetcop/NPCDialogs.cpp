/*
 * Judges a conversation's ending by its last exchange alone; an empty conversation or fewer than
 * two options there counts as not closing.
 */
#include "minigames/traffic/streetcop/NPCDialogs.h"

namespace CopPatrol {

bool NPCDialogs::EndsWithClosingExchange() const {
    if (questionAnswerDoubles.empty()) return false;
    const auto& options = questionAnswerDoubles.back().selectableDialog;
    return options.size() >= 2 && options[0].selectionType == DialogSelectionType::None &&
           options[1].selectionType == DialogSelectionType::None;
}

}  // namespace CopPatrol
