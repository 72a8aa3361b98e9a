#pragma once
// The screens around an online match, on the game's ground in its font:
// while a game waits for its peer or calls it, and after a match that ended
// early, saying why.
#include <cstdint>
#include <string>
#include <vector>

struct STATUS_SCREEN {
    std::string heading;  // large, blinking as the title's words do
    uint32_t headingColour;
    std::vector<std::string> lines;  // what it is about, in the small font
    std::string footer;              // what a key does here
};

// Draws the whole frame (without the flip); `tick` counts the frames shown.
void DrawStatusScreen(const STATUS_SCREEN& screen, uint32_t tick);
