#pragma once
// The roster: one row per character, in the order of the attack table and of
// the picture slots. A character is its chara_*.cpp file plus one row here;
// the select grid, its letters, names and previews, the cell-to-character map
// and the picture slots all come from these rows.
#include <array>
#include <cstdint>

#include "fighters/character.h"

extern const CHARACTER CHARA_TAKASHI;
extern const CHARACTER CHARA_KENTA;
extern const CHARACTER CHARA_JOHNSON;
extern const CHARACTER CHARA_GARCIA;
extern const CHARACTER CHARA_WANG;
extern const CHARACTER CHARA_LYNDEM;
extern const CHARACTER CHARA_NGUYEN;
extern const CHARACTER CHARA_YUKO;
extern const CHARACTER CHARA_HECKLER;
extern const CHARACTER CHARA_ICHI;
extern const CHARACTER CHARA_COX;
extern const CHARACTER CHARA_MICHAEL;

constexpr int MAX_FOLDER_PICTURES = 12;
constexpr int PREVIEW_PERIODS = 3;  // the select shows jaku, kyou, hissatsu in turn

// The pictures of one folder under image/chara/, in slot order; the list
// ends at the first nullptr.
struct PICTURE_FOLDER {
    const char* name;
    const char* files[MAX_FOLDER_PICTURES];
};

// A select preview: a picture named "folder/File", drawn plain at (x1P, y1P)
// under player 1's cursor and mirrored at (x2P, y2P) under player 2's.
struct PREVIEW {
    const char* picture;
    int x1P, y1P;
    int x2P, y2P;
};

struct ROSTER_ROW {
    const CHARACTER* character;
    int32_t cell;  // on the select grid
    char letter;   // shown in that cell
    PICTURE_FOLDER pictures;
    PREVIEW previews[PREVIEW_PERIODS];
};

// clang-format off
// Slots 0 to 11: the pictures every character shares.
inline constexpr PICTURE_FOLDER COMMON_PICTURES = {
    "common",
    {"Tachi0", "Tachi1", "MaeStep", "BackStep", "Taore0", "Taore1", "Taore2", "HissatsuTaore0",
     "HissatsuTaore1", "HissatsuTaore2", "Fire", "Kamae"},
};

inline constexpr ROSTER_ROW ROSTER[] = {
    {&CHARA_TAKASHI, 2, 'T',
     {"takashi", {"Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
     {{"takashi/Jaku0", 115, 165, 535, 165},
      {"takashi/Kyou0", 115, 165, 385, 165},
      {"takashi/Hissatsu0", 115, 165, 385, 165}}},
    {&CHARA_KENTA, 3, 'K',
     {"kenta", {"Hissatsu0", "Hissatsu1", "Hissatsu2"}},
     {{"takashi/Jaku0", 115, 165, 535, 165},
      {"takashi/Kyou0", 115, 165, 385, 165},
      {"kenta/Hissatsu0", 115, 15, 535, 15}}},
    {&CHARA_JOHNSON, 4, 'J',
     {"johnson", {"Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
     {{"takashi/Jaku0", 115, 165, 535, 165},
      {"johnson/Kyou0", 115, 165, 385, 165},
      {"johnson/Hissatsu0", 115, 15, 535, 15}}},
    {&CHARA_GARCIA, 5, 'G',
     {"garcia", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
     {{"garcia/Jaku0", 115, 165, 535, 165},
      {"garcia/Kyou0", 115, 165, 385, 165},
      {"garcia/Hissatsu0", 115, 165, 535, 165}}},
    {&CHARA_WANG, 7, 'W',
     {"wang", {"Kamae", "Yasumi", "Jaku0", "Kyou0", "Hissatsu0"}},
     {{"wang/Jaku0", 115, 165, 535, 165},
      {"wang/Kyou0", 115, 165, 385, 165},
      {"wang/Hissatsu0", 115, 165, 535, 165}}},
    {&CHARA_LYNDEM, 8, 'L',
     {"lyndem", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
     {{"lyndem/Jaku0", 115, 165, 535, 165},
      {"lyndem/Kyou0", 115, 165, 385, 165},
      {"lyndem/Hissatsu0", 115, 165, 385, 165}}},
    {&CHARA_NGUYEN, 9, 'N',
     {"nguyen", {"Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1", "Hissatsu2"}},
     {{"nguyen/Jaku0", 115, 165, 535, 165},
      {"nguyen/Kyou0", 115, 165, 535, 165},
      {"nguyen/Hissatsu0", 115, 15, 535, 15}}},
    {&CHARA_YUKO, 10, 'Y',
     {"yuko", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1"}},
     {{"yuko/Jaku0", 115, 165, 535, 165},
      {"yuko/Kyou0", 115, 165, 535, 165},
      {"takashi/Hissatsu0", 115, 165, 385, 165}}},
    {&CHARA_HECKLER, 11, 'H',
     {"heckler", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
     {{"heckler/Jaku0", 115, 165, 535, 165},
      {"heckler/Kyou0", 115, 165, 535, 165},
      {"heckler/Hissatsu0", 115, 15, 535, 15}}},
    {&CHARA_ICHI, 1, 'I',
     {"ichi", {"Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1"}},
     {{"kenta/Hissatsu0", 115, 15, 535, 15},
      {"ichi/Kyou0", 115, 165, 385, 165},
      {"ichi/Hissatsu0", 40, 90, 460, 90}}},
    {&CHARA_COX, 12, 'C',
     {"cox", {"Kamae", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1", "Hissatsu2"}},
     {{"lyndem/Jaku0", 115, 165, 535, 165},
      {"cox/Kyou0", 115, 165, 535, 165},
      {"cox/Hissatsu1", 115, 165, 535, 165}}},
    {&CHARA_MICHAEL, 0, 'M',
     {"michael", {"Kamae", "Jaku0", "Jaku1", "Kyou0", "Kyou1", "Hissatsu0", "Hissatsu1", "Hissatsu2"}},
     {{"michael/Jaku0", 115, 165, 535, 165},
      {"michael/Kyou0", 115, 165, 535, 165},
      {"michael/Hissatsu1", 115, 165, 535, 165}}},
};
// clang-format on

constexpr int32_t ROSTER_SIZE = sizeof ROSTER / sizeof ROSTER[0];
constexpr int32_t NO_CHARACTER = -1;

// The select grid: one cell per character and the random cell in the middle.
constexpr int32_t GRID_CELLS = ROSTER_SIZE + 1;
constexpr int32_t RANDOM_CELL = 6;

// The pictures, as the image bank numbers its slots.

// Folder 0 is the shared one, folder n + 1 that of roster row n.
constexpr int32_t PICTURE_FOLDERS = ROSTER_SIZE + 1;
constexpr const PICTURE_FOLDER& PictureFolder(int32_t folder) {
    return folder == 0 ? COMMON_PICTURES : ROSTER[folder - 1].pictures;
}

constexpr int32_t PictureCount(const PICTURE_FOLDER& folder) {
    int32_t count = 0;
    while (count < MAX_FOLDER_PICTURES && folder.files[count]) ++count;
    return count;
}

constexpr int32_t CountPictureFiles() {
    int32_t count = 0;
    for (int32_t folder = 0; folder < PICTURE_FOLDERS; ++folder) count += PictureCount(PictureFolder(folder));
    return count;
}
constexpr int32_t PICTURE_FILE_COUNT = CountPictureFiles();

// Whether `name` reads "folder/file".
constexpr bool NamesPicture(const char* name, const char* folder, const char* file) {
    while (*folder && *name == *folder) ++name, ++folder;
    if (*folder || *name++ != '/') return false;
    while (*file && *name == *file) ++name, ++file;
    return !*file && !*name;
}

// The slot of the picture named "folder/File", such as "cox/Kyou0". Used in
// constant expressions, so that a name with no file does not compile.
constexpr int32_t PictureSlot(const char* name) {
    int32_t slot = 0;
    for (int32_t folder = 0; folder < PICTURE_FOLDERS; ++folder) {
        const PICTURE_FOLDER& pictures = PictureFolder(folder);
        for (int32_t i = 0; i < PictureCount(pictures); ++i, ++slot)
            if (NamesPicture(name, pictures.name, pictures.files[i])) return slot;
    }
    throw "no picture of that name";
}

// The select grid, from the rows.

// The roster row on each cell; NO_CHARACTER on the random cell.
constexpr std::array<int32_t, GRID_CELLS> MapCells() {
    std::array<int32_t, GRID_CELLS> cells{};
    for (int32_t& cell : cells) cell = NO_CHARACTER;
    for (int32_t row = 0; row < ROSTER_SIZE; ++row) cells[ROSTER[row].cell] = row;
    return cells;
}
inline constexpr std::array<int32_t, GRID_CELLS> CHARACTER_AT_CELL = MapCells();

// The roster row of a character, such as RowOf(&CHARA_COX).
constexpr int16_t RowOf(const CHARACTER* character) {
    for (int16_t row = 0; row < ROSTER_SIZE; ++row)
        if (ROSTER[row].character == character) return row;
    throw "not on the roster";
}

// The grid cell of a character.
constexpr int32_t CellOf(const CHARACTER* character) { return ROSTER[RowOf(character)].cell; }

constexpr bool EveryCellButTheRandomOneHasOneCharacter() {
    int32_t taken[GRID_CELLS] = {};
    for (const ROSTER_ROW& row : ROSTER) {
        if (row.cell < 0 || row.cell >= GRID_CELLS || row.cell == RANDOM_CELL) return false;
        ++taken[row.cell];
    }
    for (int32_t cell = 0; cell < GRID_CELLS; ++cell)
        if (cell != RANDOM_CELL && taken[cell] != 1) return false;
    return true;
}
static_assert(EveryCellButTheRandomOneHasOneCharacter(), "each character has its own cell of the grid");

// The preview pictures' slots by roster row; naming a missing picture does not compile.
constexpr std::array<std::array<int32_t, PREVIEW_PERIODS>, ROSTER_SIZE> PreviewSlots() {
    std::array<std::array<int32_t, PREVIEW_PERIODS>, ROSTER_SIZE> slots{};
    for (int32_t row = 0; row < ROSTER_SIZE; ++row)
        for (int period = 0; period < PREVIEW_PERIODS; ++period)
            slots[row][period] = PictureSlot(ROSTER[row].previews[period].picture);
    return slots;
}
inline constexpr auto PREVIEW_SLOTS = PreviewSlots();
