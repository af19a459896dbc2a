// TribuneCleanupController: the console's status line of the tribune clean-up.
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/tribune/TribuneCleanupController.h"
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"
#include "minigames/stadium/tribune/TribuneFan.h"

// Builds the line from current state and changes nothing, so it can be asked for at any time.
// Parts whose object is absent are left out. A fresh run might begin "tribune mission 3 (press to
// start) | timer 01:00 green | caught 0/10".
std::string TribuneCleanupController::LevelStatusLine() const {
    std::ostringstream out;
    out << "tribune mission " << _mission;
    if (_isLevelActive && !_isTimerOn) out << " (press to start)";
    if (const engine::UIText* timer = timerText.Get()) {
        // Judged by the colour actually on the text, not by the seconds left. Alpha is ignored.
        const bool warn = std::fabs(timer->color.r - timerWarnColor.r) < 1e-5f && std::fabs(timer->color.g - timerWarnColor.g) < 1e-5f &&
                          std::fabs(timer->color.b - timerWarnColor.b) < 1e-5f;
        out << " | timer " << timer->text() << (warn ? " red" : " green");
    }
    out << fmt::format(" | caught {}/{}", _intruderTotal - _intruderRemaining, _intruderTotal);
    if (const engine::UIText* banner = sectionBannerText.Get(); banner && !banner->text().empty())
        out << " | banner \"" << banner->text() << "\"";
    const TribuneCrowdSpawner* stand = crowdSpawner.Get();
    // Before the first StartLevel there is no grid size to index the stand with, so the whole map
    // is skipped.
    if (stand && _currentLevelData) {
        // Floored at 0 as in the spawner's Build, so both walk the same seats.
        const int32_t rows = std::max(0, _currentLevelData->rows);
        const int32_t cols = std::max(0, _currentLevelData->cols);
        // Row 0 is the front row, the lowest on screen; X an intruder still seated, - one caught.
        out << fmt::format(" | stand {} x {} (X intruder, - caught, . supporter):", rows, cols);
        for (int32_t r = 0; r < rows; ++r) {
            out << " ";
            for (int32_t c = 0; c < cols; ++c) {
                // Seats are numbered row by row: with 12 columns, row 2, column 3 is seat 27. A
                // seat that is out of range or destroyed prints "?". After the stand is cleared
                // the seats print ".", because the reset drops the intruder mark.
                const TribuneFan* fan = stand->Fan(r * cols + c);
                out << (!fan ? '?' : fan->IsIntruder() ? (fan->IsCaught() ? '-' : 'X') : '.');
            }
        }
        if (const engine::Camera* camera = mainCam.Get()) {
            // Where each seat sits, whether or not its supporter is still there.
            auto screen = [&](int32_t k) {
                // Seat positions are local to the spawner, so they pass through its transform into
                // world space before the camera projects them.
                return camera->WorldToScreenPoint(stand->transform().TransformPoint(stand->SeatPosition(rows, cols, k)));
            };
            out << " | seats px (row: y, then x by column):";
            for (int32_t r = 0; r < rows; ++r) {
                // The first column's height stands for the whole row. With zero columns the index
                // is 0, which SeatPosition accepts.
                out << fmt::format(" r{}: {:.0f},", r, screen(r * cols).y);
                for (int32_t c = 0; c < cols; ++c) out << fmt::format(" {:.0f}", screen(r * cols + c).x);
            }
        }
    }
    if (!_ended.empty()) out << " | ended: " << _ended;
    return out.str();
}
