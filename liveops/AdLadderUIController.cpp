#include "liveops/AdLadderUIController.h"

#include "engine/objects/GameObject.h"

void AdLadderUIController::Show() { gameObject().SetActive(true); }
