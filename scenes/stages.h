#pragma once
// The stages, one row each by stage index. A stage is its picture and a row here.
#include <cstdint>

struct STAGE_ROW {
    const char* name;     // on the stage select
    const char* picture;  // its background, under the working folder
    // The lowest and highest cell a fighter may end a frame on; every stage
    // leaves the same room behind the two starting cells 0 and 3.
    int32_t left;
    int32_t right;
};

inline constexpr STAGE_ROW STAGES[] = {
    {"HITOGOMI", "image/background/hitogomi.png", -1, 4},
    {"STREET", "image/background/street.png", -2, 5},
    {"DEFAULT", "image/background/normal.png", -3, 6},
    {"FOREST", "image/background/forest.png", -4, 7},
};

constexpr int32_t STAGE_COUNT = sizeof STAGES / sizeof STAGES[0];
// The stage select's last row, "???", picks one of the stages at random.
constexpr int32_t STAGE_RANDOM = STAGE_COUNT;
constexpr int32_t STAGE_ROWS = STAGE_COUNT + 1;
