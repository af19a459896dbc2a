/*
 * Gathers letters and digits typed into one text-grid cell and tells the owning grid after each
 * addition.
 */
#pragma once
// A cell holding two growing texts.
#include <cstdint>
#include <string>

#include "minigames/stadium/grid/Halvo_Grid.h"

class StringGridObject {
public:
    Halvo_Grid<StringGridObject>* grid = nullptr;  // not owned
    int32_t x = 0;
    int32_t y = 0;
    std::string letters;
    std::string numbers;

    StringGridObject(Halvo_Grid<StringGridObject>* grid, int32_t x, int32_t y) : grid(grid), x(x), y(y) {}

    void AddLetter(const std::string& letter) {
        letters += letter;
        // Without a grid the text still grows, but no change is raised.
        if (grid) grid->TriggerGridObjectChanged(x, y);
    }
    void AddNumber(const std::string& number) {
        numbers += number;
        if (grid) grid->TriggerGridObjectChanged(x, y);
    }
    // The line break is there even when both texts are empty.
    std::string ToString() const { return letters + "\n" + numbers; }
};
