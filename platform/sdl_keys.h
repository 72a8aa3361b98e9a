#pragma once
// The SDL backend's keyboard.
#include <cstdint>

// Pumps SDL's events and sets 1 at the DirectInput scan code of every key down.
void ReadSdlKeyboard(uint8_t keys[256]);

// The DirectInput scan code of an SDL scancode (a USB usage id); 0 when the
// key has none.
int DirectInputKeyCode(int sdlScancode);
