#pragma once
// The text resource records under the game's localisation namespace: the same records as
// Localizator's, so either name reads the same documents.
#include "core/localization/Localizator.h"

namespace Zelta::Game::Localization {

using LocalizationData = ::Localizator::LocalizationData;
using LocalizationDataArray = ::Localizator::LocalizationDataArray;

}  // namespace Zelta::Game::Localization
