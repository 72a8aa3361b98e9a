#pragma once
// The game's screen, as every scene and the window see it.
constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;
