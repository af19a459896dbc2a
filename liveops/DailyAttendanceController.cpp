#include "liveops/DailyAttendanceController.h"

#include "flow/mainmenu/MainPageOrganizator.h"

void DailyAttendanceController::OnOpenDailyAttendance() {
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::DailyReward);
}
