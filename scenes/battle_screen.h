#pragma once
// Draws the battle and plays the announcer's voices.
struct GAME_STATE;

void DrawBattle(const GAME_STATE& game);
