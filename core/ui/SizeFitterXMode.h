#pragma once
// Which sides of its target a SizeFitterX copies.
enum class SizeFitterXMode {
    Width = 0,
    Height = 1,
    Both = 2,
};
