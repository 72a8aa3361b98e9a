#pragma once
// The browser's keyboard: KeyboardEvent.code names physical key positions
// (named by the US layout's keys, like SDL's scancodes), mapped to the
// DirectInput scan codes the game indexes by.
#include <string>
#include <vector>

// The DirectInput scan code of a KeyboardEvent.code; 0 when the key has none.
int DirectInputKeyCodeOfDomCode(const std::string& code);
// Every KeyboardEvent.code the table knows.
std::vector<std::string> KnownDomCodes();
