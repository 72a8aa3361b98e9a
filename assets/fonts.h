#pragma once
// The game's font file and its four fonts.
#include <cstdint>

extern int32_t font16;
extern int32_t font20;
extern int32_t font40;
extern int32_t font80;
extern const char* fontFilePath;

// Registers fontFilePath for this process; a failure is shown and the game goes on.
void RegisterFontFile();
// Withdraws it; a failure is shown and the shut-down goes on.
void UnregisterFontFile();
void LoadFonts();
