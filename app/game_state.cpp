/*
 * Builds the start state, and compares or digests whole states as raw bytes. The header's
 * static_asserts make that the same as going field by field.
 */
#include "app/game_state.h"

#include <cstring>

namespace {
// 64-bit FNV-1a.
constexpr uint64_t FNV_OFFSET = 0xCBF29CE484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001B3ull;
}  // namespace

GAME_STATE NewGameState(uint32_t seed) {
    GAME_STATE game;
    RandSeed(game.random, seed);
    return game;
}

uint64_t StateChecksum(const GAME_STATE& game) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&game);
    uint64_t hash = FNV_OFFSET;
    // Each byte is XORed in and then multiplied, so order counts: swapping two fields' values
    // changes the digest.
    for (size_t i = 0; i < sizeof game; ++i) hash = (hash ^ bytes[i]) * FNV_PRIME;
    return hash;
}

bool operator==(const GAME_STATE& a, const GAME_STATE& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool operator!=(const GAME_STATE& a, const GAME_STATE& b) { return !(a == b); }
