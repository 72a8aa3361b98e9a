// How a fighter looks: subtracted from the screen through its side's tint,
// so a white figure shows red for player 1 and blue for player 2.
#include "assets/image_bank.h"
#include "fighters/player.h"
#include "fighters/roster.h"
#include "fighters/side_look.h"
#include "platform/kit.h"

namespace {

constexpr int CELL_WIDTH = 60;
constexpr int CELL0_X = 235;
constexpr int GROUND_Y = 315;
constexpr int RAISE = 150;
constexpr int SHIFT_2P = 150;
constexpr int OFFSET = 75;

constexpr int32_t TACHI0 = PictureSlot("common/Tachi0");
constexpr int32_t TACHI1 = PictureSlot("common/Tachi1");
constexpr int32_t MAE_STEP = PictureSlot("common/MaeStep");
constexpr int32_t BACK_STEP = PictureSlot("common/BackStep");
constexpr int32_t TAORE0 = PictureSlot("common/Taore0");
constexpr int32_t TAORE1 = PictureSlot("common/Taore1");
constexpr int32_t HISSATSU_TAORE0 = PictureSlot("common/HissatsuTaore0");
constexpr int32_t HISSATSU_TAORE1 = PictureSlot("common/HissatsuTaore1");
constexpr int32_t HISSATSU_TAORE2 = PictureSlot("common/HissatsuTaore2");
constexpr int32_t FIRE = PictureSlot("common/Fire");

constexpr int32_t IDLE_FRAMES = 15;     // each idle picture lasts this long
constexpr uint32_t MARKER_FRAMES = 60;  // the marker turns round this often

struct BODY {
    int32_t slot;
    PLACEMENT placement;
};

constexpr BODY NO_BODY = {NO_SLOT, PLACE_STANDARD};

// The last picture whose time has come; the first stands for anything earlier.
BODY MovePicture(const MOVE_DATA& move, int32_t stateTime) {
    const PICTURE* shown = &move.pictures[0];
    for (const PICTURE& picture : move.pictures) {
        if (stateTime >= picture.from) shown = &picture;
    }
    return {shown->slot, shown->placement};
}

// A knock-down shows its own picture for the first half, then the fallen one.
BODY KnockDownPicture(int32_t firstSlot, PLACEMENT firstPlacement, int32_t stateTime, int32_t downTime) {
    if (stateTime < downTime / 2) return {firstSlot, firstPlacement};
    return {TAORE1, PLACE_STANDARD};
}

// The body picture for the fighter's state and time; none outside 0..10.
BODY BodyPicture(const PLAYER& fighter, const CHARACTER& character) {
    const int32_t t = fighter.stateTime;
    switch (fighter.state) {
        case STATE_IDLE: return {(t / IDLE_FRAMES) % 2 == 0 ? TACHI1 : TACHI0, PLACE_STANDARD};
        case STATE_FORWARD_STEP: return {MAE_STEP, PLACE_STANDARD};
        case STATE_BACK_STEP: return {BACK_STEP, PLACE_STANDARD};
        case STATE_JAKU:
        case STATE_KYOU:
        case STATE_HISSATSU: return MovePicture(character.moves[fighter.state - STATE_JAKU], t);
        case STATE_DOWN: return KnockDownPicture(TAORE0, PLACE_STANDARD, t, fighter.downTime);
        case STATE_HISSATSU_DOWN0: return KnockDownPicture(HISSATSU_TAORE0, PLACE_STANDARD, t, fighter.downTime);
        case STATE_HISSATSU_DOWN1: return KnockDownPicture(HISSATSU_TAORE1, PLACE_RAISED, t, fighter.downTime);
        case STATE_HISSATSU_DOWN2: return KnockDownPicture(HISSATSU_TAORE2, PLACE_STANDARD, t, fighter.downTime);
        case STATE_KNOCKED_OUT: return {TAORE1, PLACE_STANDARD};
        default: return NO_BODY;
    }
}

}  // namespace

void PLAYER::Draw(uint32_t frameCount) const {
    const bool player1 = IsPlayer1();
    const int cellX = pos * CELL_WIDTH + CELL0_X;

    KitSetBlend(KIT_BLEND_SUBTRACT, KIT_BLEND_FULL);
    ApplyTint(player1 ? TINT_1P : TINT_2P);

    // The two players' markers always face opposite ways.
    if (special == SPECIAL_READY) {
        const bool evenTurn = (frameCount / MARKER_FRAMES) % 2 == 0;
        const int markerY = GROUND_Y - RAISE;
        if (evenTurn == player1)
            KitDrawImageMirrored(cellX, markerY, IMAGE_BANK[FIRE], KIT_TRANSPARENT);
        else
            KitDrawImage(cellX, markerY, IMAGE_BANK[FIRE], KIT_TRANSPARENT);
    }

    const BODY body = BodyPicture(*this, Character());
    if (body.slot != NO_SLOT) {
        int x = cellX;
        int y = GROUND_Y;
        switch (body.placement) {
            case PLACE_STANDARD: break;
            case PLACE_RAISED: y -= RAISE; break;
            case PLACE_SHIFTED:
                if (!player1) x -= SHIFT_2P;
                break;
            case PLACE_OFFSET:
                x -= OFFSET;
                y -= OFFSET;
                break;
        }
        if (player1)
            KitDrawImage(x, y, IMAGE_BANK[body.slot], KIT_TRANSPARENT);
        else
            KitDrawImageMirrored(x, y, IMAGE_BANK[body.slot], KIT_TRANSPARENT);
    }

    ApplyTint(TINT_NONE);
    KitSetBlend(KIT_BLEND_PLAIN, KIT_BLEND_FULL);
}
