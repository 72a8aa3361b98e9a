#pragma once
// Fixed tables of kit handles, as every asset table of the game is held.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/kit.h"

constexpr int32_t NO_HANDLE = -1;

// A table whose every slot reads "no handle" until something is loaded into it.
template <std::size_t N>
constexpr std::array<int32_t, N> EmptyHandleTable() {
    std::array<int32_t, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = NO_HANDLE;
    return table;
}

// Releases every handle the table holds, skipping empty slots, and leaves it empty.
template <std::size_t N>
void ReleaseHandleTable(std::array<int32_t, N>& table) {
    for (int32_t& handle : table) {
        if (handle != NO_HANDLE) KitDeleteHandle(handle, 0);
        handle = NO_HANDLE;
    }
}
