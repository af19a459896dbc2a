// The console's line for the seat puzzle: the level shown, the moves left, the grid row by row
// (top row first, one token per cell), where to press each fan and each cell, and the tutorial hint.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/shared/TapPoint.h"
#include "minigames/stadium/stadium_jam/CharMovements.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"
#include "minigames/stadium/stadium_jam/StadiumJamLevelManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamMovementManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"
#include "minigames/stadium/stadium_jam/StadiumJam_TutorialSelector.h"

namespace {

// Rows are counted from 1 in the name, so y = 0 reads as row 1; the column goes through
// TurnToWord, as the seat names set at scene build do.
std::string CellName(int32_t x, int32_t y) { return StadiumJamEnvironmentSet::TurnToWord(x) + std::to_string(y + 1); }

// Any state other than the three named ones falls through to '-'.
char StateMark(const CharMovements& fan) {
    const std::string state = fan.StateName();
    if (state == "walking") return '~';
    if (state == "selected") return '*';
    return state == "seated" ? '+' : '-';
}

}  // namespace

// Builds the line in one pass over the active sub-level and changes nothing. It stops early when
// there is no sub-level, or after the result when there is no movement manager, since all later
// parts need the grid.
std::string StadiumJamManager::LevelStatusLine() const {
    const StadiumJamLevelManager* levels = levelManager.Get();
    const StadiumJamSubLevel* level = levels ? levels->ActiveLevel() : nullptr;
    if (!level) return "stadium jam | no sub-level";
    std::string line = fmt::format("stadium jam | LEVEL {} | moves left {}", levelIndex + 1, level->moveCountHolder);
    if (level->result() == StadiumJamSubLevel::Result::Won) line += " | won";
    if (level->result() == StadiumJamSubLevel::Result::Lost) line += " | lost";
    const StadiumJamMovementManager* grid = level->PathManager();
    if (!grid) return line;
    const int32_t cols = grid->gridSize.x, rows = grid->gridSize.y;

    // Who stands (or walks) where: a fan counts in the cell under it.
    std::vector<const CharMovements*> at(static_cast<size_t>(cols * rows), nullptr);
    // Cells are indexed column by column as x * rows + y: in a grid with 4 rows, cell (2, 1) is
    // entry 9. The seat list and the print loop below use the same formula. If two fans are over
    // one cell, the later one in chars is shown.
    for (const auto& ref : level->chars) {
        const CharMovements* fan = ref.Get();
        if (!fan || !fan->gameObject().activeInHierarchy()) continue;
        int32_t cx, cy;
        grid->CellOf(fan->GetPosition(), cx, cy);
        // CellOf also answers for points outside the grid, so the range test must come before
        // indexing.
        if (cx >= 0 && cy >= 0 && cx < cols && cy < rows) at[static_cast<size_t>(cx * rows + cy)] = fan;
    }
    std::vector<bool> seat(static_cast<size_t>(cols * rows), false);
    // Bounded by both SpawnCount and the list's length, so a count larger than the list cannot
    // read past its end.
    for (int32_t i = 0; i < level->SpawnCount && i < static_cast<int32_t>(level->charTarget.size()); ++i) {
        const auto [tx, ty] = level->charTarget[static_cast<size_t>(i)];
        if (tx >= 0 && ty >= 0 && tx < cols && ty < rows) seat[static_cast<size_t>(tx * rows + ty)] = true;
    }
    line += fmt::format(" | grid {}x{}:", cols, rows);
    // Counts down so that the text has the far row first, as on screen; the number before each
    // bracket is the row as CellName writes it.
    for (int32_t y = rows - 1; y >= 0; --y) {
        line += fmt::format(" {}[", y + 1);
        for (int32_t x = 0; x < cols; ++x) {
            if (x) line += ' ';
            const size_t cell = static_cast<size_t>(x * rows + y);
            // A fan hides the seat mark of its cell; an empty seat prints "_" and a plain cell
            // ".".
            if (const CharMovements* fan = at[cell]) line += fan->Label() + StateMark(*fan);
            else line += seat[cell] ? "_" : ".";
        }
        line += "]";
    }

    const engine::Camera* camera = levelCamera.Get();
    line += " | fans:";
    // Unlike the grid above, this list also includes fans that are inactive, each with its cell,
    // its target cell and its state.
    for (const auto& ref : level->chars) {
        const CharMovements* fan = ref.Get();
        if (!fan) continue;
        int32_t cx, cy;
        grid->CellOf(fan->GetPosition(), cx, cy);
        line += fmt::format(" {} at {} to {} {}", fan->Label(), CellName(cx, cy),
                            CellName(static_cast<int32_t>(fan->target.x), static_cast<int32_t>(fan->target.y)),
                            fan->StateName());
        const engine::Collider* body = fan->GetComponent<engine::Collider>();
        // The press point is left out when TapPoint finds none, or when the camera or the collider
        // is missing.
        if (camera && body)
            if (auto point = TapPoint::On(*camera, *body)) line += fmt::format(" ({:.0f}, {:.0f})", point->x, point->y);
        line += ";";
    }
    // Drops the separator after the last fan; with no fans the line ends in ':' and stays as it
    // is.
    if (line.back() == ';') line.pop_back();
    if (camera) {
        line += " | cells:";
        // Here the rows run upwards from y = 0, the reverse of the grid print.
        for (int32_t y = 0; y < rows; ++y)
            for (int32_t x = 0; x < cols; ++x) {
                // Projected through levelCamera, so these are screen positions; a press there
                // lands on the cell's centre as long as detectionCamera has the same view.
                const engine::Vector3 p = camera->WorldToScreenPoint(grid->CellCenter(x, y));
                line += fmt::format(" {} ({:.0f}, {:.0f})", CellName(x, y), std::round(p.x), std::round(p.y));
            }
    }
    if (const StadiumJam_TutorialSelector* tutorial = level->tutorialObject.Get()) {
        const std::string hint = tutorial->HintName();
        if (!hint.empty()) line += " | tutorial: " + hint;
    }
    return line;
}
