// Fighter drawing: the picture and placement of every state and move frame,
// the side's mirror and tint, the hissatsu-ready marker, and the kit's tint
// and blend left plain afterwards.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "fighters/character_data.h"
#include "fighters/sprite_slots.h"
#include "tests/fighters/fighter_fixture.h"

namespace fighter_test {
namespace {

// A picture draw as the kit saw it.
struct DRAWN {
    bool mirrored;
    int64_t x, y;
    int32_t slot;
    bool operator==(const DRAWN& o) const {
        return mirrored == o.mirrored && x == o.x && y == o.y && slot == o.slot;
    }
};

std::ostream& operator<<(std::ostream& out, const DRAWN& d) {
    return out << (d.mirrored ? "mirrored" : "plain") << " slot " << d.slot << " at (" << d.x << ", " << d.y << ")";
}

bool IsPicture(const KitCall& call) { return call.op == "DrawImage" || call.op == "DrawImageMirrored"; }

// Draws the fighter and checks the frame around its pictures: subtractive
// blend and the side's tint first, plain tint and blend last. Returns the
// pictures drawn in between.
std::vector<DRAWN> DrawnPictures(PLAYER& fighter) {
    KitTakeRecordedCalls();
    KitRecordDrawCalls(true);
    fighter.Draw();
    KitRecordDrawCalls(false);
    const std::vector<KitCall> calls = KitTakeRecordedCalls();

    const std::vector<int64_t> tint = fighter.side == SIDE_1P ? std::vector<int64_t>{0, 255, 255}
                                                              : std::vector<int64_t>{255, 255, 0};
    std::vector<DRAWN> pictures;
    EXPECT_GE(calls.size(), 4u);
    if (calls.size() < 4) return pictures;
    EXPECT_EQ(calls[0].op, "SetBlend");
    EXPECT_EQ(calls[0].args, (std::vector<int64_t>{3, 255}));
    EXPECT_EQ(calls[1].op, "SetTint");
    EXPECT_EQ(calls[1].args, tint);
    for (size_t i = 2; i + 2 < calls.size(); ++i) {
        EXPECT_TRUE(IsPicture(calls[i])) << calls[i].op;
        EXPECT_EQ(calls[i].args.at(3), 1) << "transparent pixels leave the screen alone";
        pictures.push_back({calls[i].op == "DrawImageMirrored", calls[i].args.at(0), calls[i].args.at(1),
                            static_cast<int32_t>(calls[i].args.at(2) - IMAGE_HANDLE_BASE)});
    }
    const KitCall& tintBack = calls[calls.size() - 2];
    const KitCall& blendBack = calls[calls.size() - 1];
    EXPECT_EQ(tintBack.op, "SetTint");
    EXPECT_EQ(tintBack.args, (std::vector<int64_t>{255, 255, 255}));
    EXPECT_EQ(blendBack.op, "SetBlend");
    EXPECT_EQ(blendBack.args, (std::vector<int64_t>{0, 255}));
    return pictures;
}

// Where a picture of the placement goes for a fighter on `cell`.
DRAWN Placed(uint8_t side, int32_t cell, int32_t slot, PLACEMENT placement) {
    const bool p1 = side == SIDE_1P;
    const int64_t x = cell * 60 + 235;
    switch (placement) {
    case PLACE_RAISED: return {!p1, x, 165, slot};
    case PLACE_SHIFTED: return {!p1, p1 ? x : x - 150, 315, slot};
    case PLACE_OFFSET: return {!p1, x - 75, 240, slot};
    default: return {!p1, x, 315, slot};
    }
}

std::unique_ptr<PLAYER> Posed(MAKER make, uint8_t side, int32_t cell, int32_t state, int32_t stateTime,
                              int32_t downTime = 0) {
    auto fighter = make();
    fighter->Init(side);
    fighter->pos = cell;
    fighter->state = state;
    fighter->stateTime = stateTime;
    fighter->downTime = downTime;
    return fighter;
}

using Draw = FighterTest;

TEST_F(Draw, CommonStatesShowTheSharedPictures) {
    struct Case {
        int32_t state, stateTime, downTime;
        int32_t slot;
        PLACEMENT placement;
    };
    const Case cases[] = {
        {STATE_IDLE, -1, 0, IMG_TACHI1, PLACE_STANDARD},
        {STATE_IDLE, 0, 0, IMG_TACHI1, PLACE_STANDARD},
        {STATE_IDLE, 14, 0, IMG_TACHI1, PLACE_STANDARD},
        {STATE_IDLE, 15, 0, IMG_TACHI0, PLACE_STANDARD},
        {STATE_IDLE, 29, 0, IMG_TACHI0, PLACE_STANDARD},
        {STATE_IDLE, 30, 0, IMG_TACHI1, PLACE_STANDARD},
        {STATE_IDLE, 45, 0, IMG_TACHI0, PLACE_STANDARD},
        {STATE_FORWARD_STEP, 3, 0, IMG_MAE_STEP, PLACE_STANDARD},
        {STATE_BACK_STEP, 0, 0, IMG_BACK_STEP, PLACE_STANDARD},
        {STATE_DOWN, 29, 61, IMG_TAORE0, PLACE_STANDARD},
        {STATE_DOWN, 30, 61, IMG_TAORE1, PLACE_STANDARD},
        {STATE_DOWN, 29, 60, IMG_TAORE0, PLACE_STANDARD},
        {STATE_DOWN, 30, 60, IMG_TAORE1, PLACE_STANDARD},
        {STATE_DOWN, 0, 1, IMG_TAORE1, PLACE_STANDARD},
        {STATE_DOWN, 0, 0, IMG_TAORE1, PLACE_STANDARD},
        {STATE_HISSATSU_DOWN0, 50, 103, IMG_HISSATSU_TAORE0, PLACE_STANDARD},
        {STATE_HISSATSU_DOWN0, 51, 103, IMG_TAORE1, PLACE_STANDARD},
        {STATE_HISSATSU_DOWN1, 0, 83, IMG_HISSATSU_TAORE1, PLACE_RAISED},
        {STATE_HISSATSU_DOWN1, 40, 83, IMG_HISSATSU_TAORE1, PLACE_RAISED},
        {STATE_HISSATSU_DOWN1, 41, 83, IMG_TAORE1, PLACE_STANDARD},
        {STATE_HISSATSU_DOWN2, 52, 106, IMG_HISSATSU_TAORE2, PLACE_STANDARD},
        {STATE_HISSATSU_DOWN2, 53, 106, IMG_TAORE1, PLACE_STANDARD},
        {STATE_KNOCKED_OUT, 500, 0, IMG_TAORE1, PLACE_STANDARD},
    };
    for (const CHARACTER_CASE& character : ROSTER) {
        for (uint8_t side : {SIDE_1P, SIDE_2P}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << character.name << " side " << int(side) << " state "
                                                  << c.state << " t " << c.stateTime);
                auto fighter = Posed(character.make, side, 2, c.state, c.stateTime, c.downTime);
                EXPECT_EQ(DrawnPictures(*fighter), std::vector<DRAWN>{Placed(side, 2, c.slot, c.placement)});
            }
        }
    }
}

struct MOVE_PICTURES {
    int character;  // index into ROSTER
    int32_t state;
    int32_t end;
    std::vector<PICTURE> pictures;
};

constexpr PLACEMENT S = PLACE_STANDARD, R = PLACE_RAISED, H = PLACE_SHIFTED, O = PLACE_OFFSET;

const std::vector<MOVE_PICTURES> MOVES = {
    {0, STATE_JAKU, 30, {{IMG_KAMAE, 0, S}, {IMG_TAKASHI_JAKU0, 10, S}, {IMG_TAKASHI_JAKU1, 20, S}}},
    {0, STATE_KYOU, 87, {{IMG_KAMAE, 0, S}, {IMG_TAKASHI_KYOU0, 30, H}, {IMG_TAKASHI_KYOU1, 58, H}}},
    {0, STATE_HISSATSU, 120, {{IMG_KAMAE, 0, S}, {IMG_TAKASHI_HISSATSU0, 20, H}, {IMG_TAKASHI_HISSATSU1, 70, H}}},
    {1, STATE_JAKU, 28, {{IMG_KAMAE, 0, S}, {IMG_TAKASHI_JAKU0, 10, S}, {IMG_TAKASHI_JAKU1, 19, S}}},
    {1, STATE_KYOU, 98, {{IMG_KAMAE, 0, S}, {IMG_TAKASHI_KYOU0, 32, H}, {IMG_TAKASHI_KYOU1, 65, H}}},
    {1, STATE_HISSATSU, 90, {{IMG_KAMAE, 0, S}, {IMG_KENTA_HISSATSU0, 10, R}, {IMG_KENTA_HISSATSU1, 30, R},
                             {IMG_KENTA_HISSATSU2, 50, R}}},
    {2, STATE_JAKU, 30, {{IMG_KAMAE, 0, S}, {IMG_TAKASHI_JAKU0, 10, S}, {IMG_TAKASHI_JAKU1, 20, S}}},
    {2, STATE_KYOU, 65, {{IMG_KAMAE, 0, S}, {IMG_JOHNSON_KYOU0, 20, H}, {IMG_JOHNSON_KYOU1, 42, H}}},
    {2, STATE_HISSATSU, 60, {{IMG_KAMAE, 0, S}, {IMG_JOHNSON_HISSATSU0, 10, R}, {IMG_JOHNSON_HISSATSU1, 35, S}}},
    {3, STATE_JAKU, 38, {{IMG_GARCIA_KAMAE, 0, S}, {IMG_GARCIA_JAKU0, 15, S}, {IMG_GARCIA_JAKU1, 26, S}}},
    {3, STATE_KYOU, 142, {{IMG_GARCIA_KAMAE, 0, S}, {IMG_GARCIA_KYOU0, 42, H}, {IMG_GARCIA_KYOU1, 92, H}}},
    {3, STATE_HISSATSU, 115,
     {{IMG_GARCIA_KAMAE, 0, S}, {IMG_GARCIA_HISSATSU0, 15, S}, {IMG_GARCIA_HISSATSU1, 65, S}}},
    {4, STATE_JAKU, 30, {{IMG_WANG_KAMAE, 0, S}, {IMG_WANG_JAKU0, 10, S}, {IMG_WANG_YASUMI, 20, S}}},
    {4, STATE_KYOU, 88, {{IMG_WANG_KAMAE, 0, S}, {IMG_WANG_KYOU0, 28, H}, {IMG_WANG_YASUMI, 58, S}}},
    {4, STATE_HISSATSU, 70, {{IMG_WANG_KAMAE, 0, S}, {IMG_WANG_HISSATSU0, 10, S}, {IMG_WANG_YASUMI, 40, S}}},
    {5, STATE_JAKU, 36, {{IMG_LYNDEM_KAMAE, 0, S}, {IMG_LYNDEM_JAKU0, 13, S}, {IMG_LYNDEM_JAKU1, 24, S}}},
    {5, STATE_KYOU, 100, {{IMG_LYNDEM_KAMAE, 0, S}, {IMG_LYNDEM_KYOU0, 33, H}, {IMG_LYNDEM_KYOU1, 66, H}}},
    {5, STATE_HISSATSU, 113,
     {{IMG_LYNDEM_KAMAE, 0, S}, {IMG_LYNDEM_HISSATSU0, 23, H}, {IMG_LYNDEM_HISSATSU1, 68, H}}},
    {6, STATE_JAKU, 30, {{IMG_KAMAE, 0, S}, {IMG_NGUYEN_JAKU0, 10, S}, {IMG_NGUYEN_JAKU1, 20, S}}},
    {6, STATE_KYOU, 38, {{IMG_KAMAE, 0, S}, {IMG_NGUYEN_KYOU0, 14, S}, {IMG_NGUYEN_KYOU1, 26, S}}},
    {6, STATE_HISSATSU, 110, {{IMG_KAMAE, 0, S}, {IMG_NGUYEN_HISSATSU0, 10, R}, {IMG_NGUYEN_HISSATSU1, 35, R},
                              {IMG_NGUYEN_HISSATSU2, 60, R}}},
    {7, STATE_JAKU, 30, {{IMG_YUKO_KAMAE, 0, S}, {IMG_YUKO_JAKU0, 10, S}, {IMG_YUKO_JAKU1, 20, S}}},
    {7, STATE_KYOU, 52, {{IMG_YUKO_KAMAE, 0, S}, {IMG_YUKO_KYOU0, 8, S}, {IMG_YUKO_KYOU1, 30, S}}},
    {7, STATE_HISSATSU, 89, {{IMG_KAMAE, 0, S}, {IMG_TAKASHI_HISSATSU0, 23, H}, {IMG_TAKASHI_HISSATSU1, 56, H}}},
    {8, STATE_JAKU, 30, {{IMG_HECKLER_KAMAE, 0, S}, {IMG_HECKLER_JAKU0, 10, S}, {IMG_HECKLER_JAKU1, 20, S}}},
    {8, STATE_KYOU, 83, {{IMG_HECKLER_KAMAE, 0, S}, {IMG_HECKLER_KYOU0, 23, S}, {IMG_HECKLER_KYOU1, 53, S}}},
    {8, STATE_HISSATSU, 100,
     {{IMG_HECKLER_KAMAE, 0, S}, {IMG_HECKLER_HISSATSU0, 20, R}, {IMG_HECKLER_HISSATSU1, 60, S}}},
    {9, STATE_JAKU, 90, {{IMG_KAMAE, 0, S}, {IMG_KENTA_HISSATSU0, 10, R}, {IMG_KENTA_HISSATSU1, 30, R},
                         {IMG_KENTA_HISSATSU2, 50, R}}},
    {9, STATE_KYOU, 89, {{IMG_KAMAE, 0, S}, {IMG_ICHI_KYOU0, 17, H}, {IMG_ICHI_KYOU1, 53, S}}},
    {9, STATE_HISSATSU, 137, {{IMG_KAMAE, 0, S}, {IMG_ICHI_HISSATSU0, 17, O}, {IMG_ICHI_HISSATSU1, 77, S}}},
    {10, STATE_JAKU, 36, {{IMG_COX_KAMAE, 0, S}, {IMG_LYNDEM_JAKU0, 13, S}, {IMG_LYNDEM_JAKU1, 24, S}}},
    {10, STATE_KYOU, 150, {{IMG_COX_KAMAE, 0, S}, {IMG_COX_KYOU0, 54, S}, {IMG_COX_KYOU1, 102, S}}},
    {10, STATE_HISSATSU, 73, {{IMG_COX_HISSATSU0, 0, S}, {IMG_COX_HISSATSU1, 13, S}, {IMG_COX_HISSATSU2, 43, S}}},
    {11, STATE_JAKU, 33, {{IMG_MICHAEL_KAMAE, 0, S}, {IMG_MICHAEL_JAKU0, 11, S}, {IMG_MICHAEL_JAKU1, 22, S}}},
    {11, STATE_KYOU, 32, {{IMG_MICHAEL_KAMAE, 0, S}, {IMG_MICHAEL_KYOU0, 15, S}, {IMG_MICHAEL_KYOU1, 23, S}}},
    {11, STATE_HISSATSU, 93, {{IMG_MICHAEL_KAMAE, 0, S}, {IMG_MICHAEL_HISSATSU0, 13, S},
                              {IMG_MICHAEL_HISSATSU1, 23, S}, {IMG_MICHAEL_HISSATSU2, 53, S}}},
};

// Each picture on the first and the last frame it is shown, for both sides.
TEST_F(Draw, MovesShowEachPictureFromItsFrame) {
    for (const MOVE_PICTURES& move : MOVES) {
        for (size_t i = 0; i < move.pictures.size(); ++i) {
            const PICTURE& picture = move.pictures[i];
            const int32_t last = i + 1 < move.pictures.size() ? move.pictures[i + 1].from - 1 : move.end;
            for (int32_t t : {picture.from, last}) {
                for (uint8_t side : {SIDE_1P, SIDE_2P}) {
                    SCOPED_TRACE(::testing::Message() << ROSTER[move.character].name << " state " << move.state
                                                      << " t " << t << " side " << int(side));
                    auto fighter = Posed(ROSTER[move.character].make, side, 3, move.state, t);
                    EXPECT_EQ(DrawnPictures(*fighter),
                              std::vector<DRAWN>{Placed(side, 3, picture.slot, picture.placement)});
                }
            }
        }
    }
}

TEST_F(Draw, PlacementsOfTheWorkedCases) {
    struct Case {
        MAKER make;
        uint8_t side;
        int32_t cell, state, stateTime;
        DRAWN drawn;
    };
    const Case cases[] = {
        {Make<CHARA_GARCIA>, SIDE_2P, 3, STATE_KYOU, 42, {true, 265, 315, IMG_GARCIA_KYOU0}},
        {Make<CHARA_GARCIA>, SIDE_1P, 3, STATE_KYOU, 42, {false, 415, 315, IMG_GARCIA_KYOU0}},
        {Make<CHARA_ICHI>, SIDE_1P, 1, STATE_HISSATSU, 17, {false, 220, 240, IMG_ICHI_HISSATSU0}},
        {Make<CHARA_ICHI>, SIDE_2P, 1, STATE_HISSATSU, 76, {true, 220, 240, IMG_ICHI_HISSATSU0}},
        {Make<CHARA_ICHI>, SIDE_2P, 1, STATE_HISSATSU, 77, {true, 295, 315, IMG_ICHI_HISSATSU1}},
        {Make<CHARA_ICHI>, SIDE_2P, 2, STATE_KYOU, 17, {true, 205, 315, IMG_ICHI_KYOU0}},
        {Make<CHARA_ICHI>, SIDE_2P, 2, STATE_KYOU, 53, {true, 355, 315, IMG_ICHI_KYOU1}},
        {Make<CHARA_KENTA>, SIDE_2P, 0, STATE_HISSATSU, 10, {true, 235, 165, IMG_KENTA_HISSATSU0}},
        {Make<CHARA_WANG>, SIDE_1P, -4, STATE_IDLE, 0, {false, -5, 315, IMG_TACHI1}},
        {Make<CHARA_COX>, SIDE_2P, 4, STATE_HISSATSU, 0, {true, 475, 315, IMG_COX_HISSATSU0}},
        {Make<CHARA_COX>, SIDE_2P, 4, STATE_HISSATSU, -1, {true, 475, 315, IMG_COX_HISSATSU0}},
    };
    for (const Case& c : cases) {
        auto fighter = Posed(c.make, c.side, c.cell, c.state, c.stateTime);
        SCOPED_TRACE(::testing::Message() << fighter->Name() << " state " << c.state << " t " << c.stateTime);
        EXPECT_EQ(DrawnPictures(*fighter), std::vector<DRAWN>{c.drawn});
    }
}

TEST_F(Draw, MarkerShowsOnlyWhileTheHissatsuIsReadyAndTurnsEvery60Frames) {
    struct Case {
        uint8_t special;
        uint32_t frame;
        bool mirrored1P;  // player 2's faces the other way
    };
    const Case cases[] = {
        {SPECIAL_READY, 0, true},    {SPECIAL_READY, 59, true},   {SPECIAL_READY, 60, false},
        {SPECIAL_READY, 119, false}, {SPECIAL_READY, 120, true},  {SPECIAL_READY, 0xFFFFFFFFu, true},
        {SPECIAL_LOCKED, 0, false},  {SPECIAL_SPENT, 60, false},
    };
    const uint32_t savedFrameCount = frameCount;
    for (const Case& c : cases) {
        frameCount = c.frame;
        for (uint8_t side : {SIDE_1P, SIDE_2P}) {
            SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " side " << int(side));
            auto fighter = Posed(Make<CHARA_YUKO>, side, 1, STATE_BACK_STEP, 0);
            fighter->special = c.special;
            std::vector<DRAWN> expected;
            if (c.special == SPECIAL_READY) {
                expected.push_back({c.mirrored1P == (side == SIDE_1P), 295, 165, IMG_FIRE});
            }
            expected.push_back(Placed(side, 1, IMG_BACK_STEP, PLACE_STANDARD));
            EXPECT_EQ(DrawnPictures(*fighter), expected);
        }
    }
    frameCount = savedFrameCount;
}

TEST_F(Draw, StateOutsideTheTableDrawsOnlyTheMarker) {
    for (int32_t state : {11, -1, 1000}) {
        for (uint8_t special : {SPECIAL_READY, SPECIAL_LOCKED}) {
            SCOPED_TRACE(::testing::Message() << "state " << state << " special " << int(special));
            auto fighter = Posed(Make<CHARA_MICHAEL>, SIDE_2P, 3, state, 0);
            fighter->special = special;
            EXPECT_EQ(DrawnPictures(*fighter).size(), special == SPECIAL_READY ? 1u : 0u);
        }
    }
}

// On the real framebuffer: a white picture subtracted through the side's
// tint leaves red for player 1, blue for player 2 and black where both
// overlap; a picture drawn afterwards is plain again.
TEST_F(Draw, WhitePicturesShowRedAndBlueOnWhite) {
    const std::string path = std::string(DRUMASH_BINARY_DIR) + "/fighters_white.png";
    KitFillBox(0, 0, 800, 600, 0xFFFFFF, 1);
    ASSERT_TRUE(KitSaveScreenshot(path.c_str()));
    const int white = KitLoadImage(path.c_str(), 0);
    std::remove(path.c_str());
    ASSERT_NE(white, -1);
    IMAGE_BANK[IMG_TACHI1] = white;

    auto player1 = Posed(Make<CHARA_TAKASHI>, SIDE_1P, 0, STATE_IDLE, 0);
    auto player2 = Posed(Make<CHARA_TAKASHI>, SIDE_2P, 5, STATE_IDLE, 0);
    KitFillBox(0, 0, 800, 600, 0xFFFFFF, 1);
    player1->Draw();
    player2->Draw();
    const uint32_t* screen = KitFramebuffer();
    auto at = [screen](int x, int y) { return screen[y * 800 + x] & 0xFFFFFF; };
    EXPECT_EQ(at(100, 400), 0xFFFFFFu) << "left of both";
    EXPECT_EQ(at(300, 400), 0xFF0000u) << "player 1 only";
    EXPECT_EQ(at(600, 400), 0x000000u) << "both";
    EXPECT_EQ(at(600, 200), 0xFFFFFFu) << "above both";

    KitFillBox(0, 0, 800, 600, 0xFFFFFF, 1);
    player2->pos = 0;
    player2->Draw();
    EXPECT_EQ(at(300, 400), 0x0000FFu) << "player 2 only";

    KitFillBox(0, 0, 800, 600, 0x000000, 1);
    KitDrawImage(0, 0, white, 1);
    EXPECT_EQ(at(300, 400), 0xFFFFFFu) << "plain again after a fighter";
    KitDeleteHandle(white, 0);
}

}  // namespace
}  // namespace fighter_test
