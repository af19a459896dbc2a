#include "liveops/DailyAttendanceController.h"

#include "flow/MainPageOrganizator.h"

void DailyAttendanceController::OnOpenDailyAttendance() {
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::DailyReward);
}
