/*
 * Puts the localized text of every usable entry on its component, using one template because the
 * three lists hold different component types.
 */
#include "core/localization/LocalizatorLite.h"

#include "core/localization/Localizator.h"

namespace Zelta::Game::Localization {

namespace {
template <class Entries>
void ApplyAll(const Entries& entries) {
    // An entry with a negative id or no component is passed over.
    for (const auto& e : entries)
        if (e.id >= 0)
            if (auto* holder = e.textHolder.Get()) holder->SetText(Localizator::Localize(e.id, ""));
}
}  // namespace

void LocalizatorLite::OnEnable() {
    ApplyAll(uGUITxt);
    ApplyAll(tMProTxt);
    ApplyAll(legacyTxt);
}

}  // namespace Zelta::Game::Localization
