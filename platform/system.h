#pragma once
// Portable stand-ins for the few operating-system services the game uses
// beyond the kit: private font files, a message box and file listing.
#include <string>
#include <vector>

// Makes the faces in a font file available to KitCreateFont by family name.
// Returns the number of faces added, 0 on failure.
int KitAddFontFile(const char* path);
// Withdraws them again. Returns 0 on failure.
int KitRemoveFontFile(const char* path);
// A modal message with one OK button where a display exists; stderr otherwise.
void KitMessageBox(const char* text, const char* caption);
// Names (without folder) of the regular files matching a pattern such as
// "sound/bgm/*.mp3" ('*' and '?' in the last component only), sorted by byte value.
std::vector<std::string> KitListFiles(const char* pattern);
