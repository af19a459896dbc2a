#include "progression/WantedPosterSystem.h"

void WantedPosterSystem::SetWantedArrested(WantedPersonEnum) {}
