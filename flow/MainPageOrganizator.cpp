#include "flow/MainPageOrganizator.h"

void MainPageOrganizator::CloseAll() {}

void MainPageOrganizator::OnActivePopupEnded() {}
