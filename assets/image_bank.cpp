// Every picture is loaded once at start-up into a fixed slot; the rest of the
// game names pictures by slot only. A missing file leaves its slot empty.
#include "assets/image_bank.h"

#include "assets/handle_table.h"
#include "platform/kit.h"

std::array<int32_t, IMAGE_SLOTS> IMAGE_BANK = EmptyHandleTable<IMAGE_SLOTS>();
std::array<int32_t, STAGE_COUNT> BG_IMAGES = EmptyHandleTable<STAGE_COUNT>();

namespace {
constexpr int LOAD_ORDINARY = 0;
constexpr const char* PICTURE_FOLDER_PATH = "image/chara/";
constexpr const char* PICTURE_EXTENSION = ".png";
}  // namespace

std::string PicturePath(int32_t slot) {
    for (int32_t folder = 0; folder < PICTURE_FOLDERS; ++folder) {
        const PICTURE_FOLDER& pictures = PictureFolder(folder);
        const int32_t count = PictureCount(pictures);
        if (slot < count)
            return std::string(PICTURE_FOLDER_PATH) + pictures.name + "/" + pictures.files[slot] + PICTURE_EXTENSION;
        slot -= count;
    }
    return {};
}

void LoadImageBank() {
    IMAGE_BANK.fill(NO_HANDLE);
    for (int32_t slot = 0; slot < PICTURE_FILE_COUNT; ++slot) {
        IMAGE_BANK[slot] = KitLoadImage(PicturePath(slot).c_str(), LOAD_ORDINARY);
    }
}

void LoadBackgrounds() {
    BG_IMAGES.fill(NO_HANDLE);
    for (int32_t stage = 0; stage < STAGE_COUNT; ++stage) {
        BG_IMAGES[stage] = KitLoadImage(STAGES[stage].picture, LOAD_ORDINARY);
    }
}

void ReleaseImageBank() { ReleaseHandleTable(IMAGE_BANK); }

void ReleaseBackgrounds() { ReleaseHandleTable(BG_IMAGES); }
