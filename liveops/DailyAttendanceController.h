#pragma once
// The seven-day login calendar. For now what the main page's queue calls; the calendar comes with
// the live-ops features. Until then it has nothing to show and says so at once.
#include "core/runtime/Singleton.h"

class DailyAttendanceController : public Singleton<DailyAttendanceController> {
public:
    void OnOpenDailyAttendance();
};
