#pragma once
// Draws the battle and plays the announcer's voices.
void DrawBattle();
