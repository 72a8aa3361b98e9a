#pragma once
// What a game's state depends on beyond the keys and the seed, in three
// digests that two games compare before they play together: the game's
// version, the files it reads its pictures, sounds and font from, and the
// music list (whose length decides a random pick).
#include "online/packet.h"

// Reads the files again from the working folder, as the game loaded them.
FINGERPRINT TakeFingerprint();
