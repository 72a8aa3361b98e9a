#pragma once
// One JSON line per completed pass: the scene, the pass's audio calls, the
// select record and the battle record.
#include <string>
#include <vector>

#include "platform/headless.h"

struct GAME_STATE;

std::string TraceLine(int frame, const GAME_STATE& game, const std::vector<KitCall>& audio);
