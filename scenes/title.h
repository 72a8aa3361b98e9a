#pragma once
// The title screen.
struct GAME_STATE;

constexpr const char* TITLE_VERSION = "Version2.21";

// Back to the title from the select or the battle: the music stops, the title is silent.
void EnterTitle(GAME_STATE& game);
void UpdateTitle(GAME_STATE& game);
void DrawTitle(const GAME_STATE& game);
