/*
 * Shows a widget's applied or unapplied look and forwards its value to the callback.
 */
#include "services/cheat/CheatElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace Zelta::Game::Component::Cheat {

void CheatElement::ShowState(bool isDone, const char* open, const char* done) {
    // Image and caption are optional and handled separately, so a widget with only one still
    // updates.
    if (engine::Image* image = buttonImage.Get()) image->sprite = isDone ? passiveSprite : activeSprite;
    if (engine::UIText* text = buttonText.Get()) text->SetText(isDone ? done : open);
}

void CheatElement::Apply(std::any value) const {
    if (callback_) callback_(std::move(value));
}

}  // namespace Zelta::Game::Component::Cheat
