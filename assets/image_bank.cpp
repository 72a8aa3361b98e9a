// Every picture is loaded once at start-up into a fixed slot; the rest of the
// game names pictures by slot only. A missing file leaves its slot empty.
#include "assets/image_bank.h"

#include "assets/handle_table.h"
#include "platform/kit.h"

std::array<int32_t, IMAGE_SLOTS> IMAGE_BANK = EmptyHandleTable<IMAGE_SLOTS>();
std::array<int32_t, STAGE_COUNT> BG_IMAGES = EmptyHandleTable<STAGE_COUNT>();

const char* const IMAGE_FILES[IMAGE_FILE_COUNT] = {
    // 0..11: shared by every character
    "image/chara/common/Tachi0.png", "image/chara/common/Tachi1.png",
    "image/chara/common/MaeStep.png", "image/chara/common/BackStep.png",
    "image/chara/common/Taore0.png", "image/chara/common/Taore1.png",
    "image/chara/common/Taore2.png", "image/chara/common/HissatsuTaore0.png",
    "image/chara/common/HissatsuTaore1.png", "image/chara/common/HissatsuTaore2.png",
    "image/chara/common/Fire.png", "image/chara/common/Kamae.png",
    // 12..17
    "image/chara/takashi/Jaku0.png", "image/chara/takashi/Jaku1.png",
    "image/chara/takashi/Kyou0.png", "image/chara/takashi/Kyou1.png",
    "image/chara/takashi/Hissatsu0.png", "image/chara/takashi/Hissatsu1.png",
    // 18..20
    "image/chara/kenta/Hissatsu0.png", "image/chara/kenta/Hissatsu1.png",
    "image/chara/kenta/Hissatsu2.png",
    // 21..24
    "image/chara/johnson/Kyou0.png", "image/chara/johnson/Kyou1.png",
    "image/chara/johnson/Hissatsu0.png", "image/chara/johnson/Hissatsu1.png",
    // 25..31
    "image/chara/garcia/Kamae.png", "image/chara/garcia/Jaku0.png",
    "image/chara/garcia/Jaku1.png", "image/chara/garcia/Kyou0.png",
    "image/chara/garcia/Kyou1.png", "image/chara/garcia/Hissatsu0.png",
    "image/chara/garcia/Hissatsu1.png",
    // 32..36
    "image/chara/wang/Kamae.png", "image/chara/wang/Yasumi.png",
    "image/chara/wang/Jaku0.png", "image/chara/wang/Kyou0.png",
    "image/chara/wang/Hissatsu0.png",
    // 37..43
    "image/chara/lyndem/Kamae.png", "image/chara/lyndem/Jaku0.png",
    "image/chara/lyndem/Jaku1.png", "image/chara/lyndem/Kyou0.png",
    "image/chara/lyndem/Kyou1.png", "image/chara/lyndem/Hissatsu0.png",
    "image/chara/lyndem/Hissatsu1.png",
    // 44..50
    "image/chara/nguyen/Jaku0.png", "image/chara/nguyen/Jaku1.png",
    "image/chara/nguyen/Kyou0.png", "image/chara/nguyen/Kyou1.png",
    "image/chara/nguyen/Hissatsu0.png", "image/chara/nguyen/Hissatsu1.png",
    "image/chara/nguyen/Hissatsu2.png",
    // 51..55
    "image/chara/yuko/Kamae.png", "image/chara/yuko/Jaku0.png",
    "image/chara/yuko/Jaku1.png", "image/chara/yuko/Kyou0.png",
    "image/chara/yuko/Kyou1.png",
    // 56..62
    "image/chara/heckler/Kamae.png", "image/chara/heckler/Jaku0.png",
    "image/chara/heckler/Jaku1.png", "image/chara/heckler/Kyou0.png",
    "image/chara/heckler/Kyou1.png", "image/chara/heckler/Hissatsu0.png",
    "image/chara/heckler/Hissatsu1.png",
    // 63..66
    "image/chara/ichi/Kyou0.png", "image/chara/ichi/Kyou1.png",
    "image/chara/ichi/Hissatsu0.png", "image/chara/ichi/Hissatsu1.png",
    // 67..72
    "image/chara/cox/Kamae.png", "image/chara/cox/Kyou0.png",
    "image/chara/cox/Kyou1.png", "image/chara/cox/Hissatsu0.png",
    "image/chara/cox/Hissatsu1.png", "image/chara/cox/Hissatsu2.png",
    // 73..80
    "image/chara/michael/Kamae.png", "image/chara/michael/Jaku0.png",
    "image/chara/michael/Jaku1.png", "image/chara/michael/Kyou0.png",
    "image/chara/michael/Kyou1.png", "image/chara/michael/Hissatsu0.png",
    "image/chara/michael/Hissatsu1.png", "image/chara/michael/Hissatsu2.png",
};

// By stage index; stage 2, shown as "DEFAULT", is the "normal" picture.
const char* const BG_FILES[STAGE_COUNT] = {
    "image/background/hitogomi.png",
    "image/background/street.png",
    "image/background/normal.png",
    "image/background/forest.png",
};

namespace {
constexpr int LOAD_ORDINARY = 0;
}

void LoadImageBank() {
    IMAGE_BANK.fill(NO_HANDLE);
    for (int slot = 0; slot < IMAGE_FILE_COUNT; ++slot) {
        IMAGE_BANK[slot] = KitLoadImage(IMAGE_FILES[slot], LOAD_ORDINARY);
    }
}

void LoadBackgrounds() {
    BG_IMAGES.fill(NO_HANDLE);
    for (int slot = 0; slot < STAGE_COUNT; ++slot) {
        BG_IMAGES[slot] = KitLoadImage(BG_FILES[slot], LOAD_ORDINARY);
    }
}

void ReleaseImageBank() {
    ReleaseHandleTable(IMAGE_BANK);
}

void ReleaseBackgrounds() {
    ReleaseHandleTable(BG_IMAGES);
}
