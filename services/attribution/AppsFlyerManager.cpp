#include "services/attribution/AppsFlyerManager.h"

void AppsFlyerManager::SendAdEvent(AdsEvents /*kind*/) {}
