// Fighter drawing: the picture and placement of every state and move frame,
// the side's mirror and tint, the hissatsu-ready marker, and the kit's tint
// and blend left plain afterwards.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "assets/image_bank.h"
#include "tests/fighters/fighter_fixture.h"

namespace fighter_test {
namespace {

// A picture draw as the kit saw it.
struct DRAWN {
    // mirrored records whether DrawImageMirrored was called. slot is the handle the kit received
    // minus FAKE_IMAGE, and all four fields must match for equality.
    bool mirrored;
    int64_t x, y;
    int32_t slot;
    bool operator==(const DRAWN& o) const { return mirrored == o.mirrored && x == o.x && y == o.y && slot == o.slot; }
};

// Lets gtest print a mismatched DRAWN as readable text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const DRAWN& d) {
    return out << (d.mirrored ? "mirrored" : "plain") << " slot " << d.slot << " at (" << d.x << ", " << d.y << ")";
}

// Only these two kit operations put a fighter picture on screen; any other call between the set-up
// and the restore fails the check.
bool IsPicture(const KitCall& call) { return call.op == "DrawImage" || call.op == "DrawImageMirrored"; }

// Draws the fighter and checks the frame around its pictures: subtractive
// blend and the side's tint first, plain tint and blend last. Returns the
// pictures drawn in between.
std::vector<DRAWN> DrawnPictures(const PLAYER& fighter, uint32_t frameCount = 0) {
    // Records every kit call that Draw makes; frameCount reaches Draw, which uses it to turn the
    // marker.
    const std::vector<KitCall> calls = RecordCalls([&] { fighter.Draw(frameCount); });

    // Player 1's tint removes green and blue, and player 2's removes red and green. Under the
    // subtractive blend, a white picture therefore leaves red or blue, as the framebuffer test
    // shows.
    const std::vector<int64_t> tint =
        fighter.side == SIDE_1P ? std::vector<int64_t>{0, 255, 255} : std::vector<int64_t>{255, 255, 0};
    std::vector<DRAWN> pictures;
    // At least four calls are needed: two set-up calls and two restores. With fewer, an empty list
    // returns early so the indexed checks below do not read past the end.
    EXPECT_GE(calls.size(), 4u);
    if (calls.size() < 4) return pictures;
    EXPECT_EQ(calls[0].op, "SetBlend");
    EXPECT_EQ(calls[0].args, (std::vector<int64_t>{3, 255}));
    EXPECT_EQ(calls[1].op, "SetTint");
    EXPECT_EQ(calls[1].args, tint);
    // Calls 2 to size − 3 are the pictures: args 0 and 1 are x and y, arg 2 is the handle, and arg
    // 3 must be 1.
    for (size_t i = 2; i + 2 < calls.size(); ++i) {
        EXPECT_TRUE(IsPicture(calls[i])) << calls[i].op;
        EXPECT_EQ(calls[i].args.at(3), 1) << "transparent pixels leave the screen alone";
        pictures.push_back({calls[i].op == "DrawImageMirrored", calls[i].args.at(0), calls[i].args.at(1),
                            static_cast<int32_t>(calls[i].args.at(2) - FAKE_IMAGE)});
    }
    // The last two calls put back the white tint and blend 0, so anything drawn after a fighter is
    // plain.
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
    // x is cell × 60 + 235; cell 2 gives 355. Player 2's pictures are always mirrored. Raised puts
    // y at 165 instead of 315. Shifted moves only player 2 left by 150, so Garcia's kyou at cell 3
    // is at 415 for player 1 and 265 for player 2. Offset moves both sides 75 left and puts y at
    // 240.
    const bool p1 = side == SIDE_1P;
    const int64_t x = cell * 60 + 235;
    switch (placement) {
        case PLACE_RAISED: return {!p1, x, 165, slot};
        case PLACE_SHIFTED: return {!p1, p1 ? x : x - 150, 315, slot};
        case PLACE_OFFSET: return {!p1, x - 75, 240, slot};
        default: return {!p1, x, 315, slot};
    }
}

// Sets state, stateTime and downTime straight after Init without running Update, so Draw sees
// exactly the frame under test.
PLAYER Posed(const CHARACTER& character, uint8_t side, int32_t cell, int32_t state, int32_t stateTime,
             int32_t downTime = 0) {
    PLAYER fighter = FighterOf(character);
    fighter.Init(side);
    fighter.pos = cell;
    fighter.state = state;
    fighter.stateTime = stateTime;
    fighter.downTime = downTime;
    return fighter;
}

using Draw = FighterTest;

// Idle shows Tachi1 for stateTime -1 to 14 and then switches between Tachi0 and Tachi1 every 15
// frames. Down shows Taore0 at stateTime 29 with downTime 60 or 61, Taore1 from 30 on, and Taore1
// at stateTime 0 with downTime 1 or 0. Each hissatsu down shows its own picture up to its last
// frame (50, 40, 52) and Taore1 after it; the second is raised. Knocked out shows Taore1.
TEST_F(Draw, CommonStatesShowTheSharedPictures) {
    struct Case {
        int32_t state, stateTime, downTime;
        int32_t slot;
        PLACEMENT placement;
    };
    const Case cases[] = {
        {STATE_IDLE, -1, 0, PictureSlot("common/Tachi1"), PLACE_STANDARD},
        {STATE_IDLE, 0, 0, PictureSlot("common/Tachi1"), PLACE_STANDARD},
        {STATE_IDLE, 14, 0, PictureSlot("common/Tachi1"), PLACE_STANDARD},
        {STATE_IDLE, 15, 0, PictureSlot("common/Tachi0"), PLACE_STANDARD},
        {STATE_IDLE, 29, 0, PictureSlot("common/Tachi0"), PLACE_STANDARD},
        {STATE_IDLE, 30, 0, PictureSlot("common/Tachi1"), PLACE_STANDARD},
        {STATE_IDLE, 45, 0, PictureSlot("common/Tachi0"), PLACE_STANDARD},
        {STATE_FORWARD_STEP, 3, 0, PictureSlot("common/MaeStep"), PLACE_STANDARD},
        {STATE_BACK_STEP, 0, 0, PictureSlot("common/BackStep"), PLACE_STANDARD},
        {STATE_DOWN, 29, 61, PictureSlot("common/Taore0"), PLACE_STANDARD},
        {STATE_DOWN, 30, 61, PictureSlot("common/Taore1"), PLACE_STANDARD},
        {STATE_DOWN, 29, 60, PictureSlot("common/Taore0"), PLACE_STANDARD},
        {STATE_DOWN, 30, 60, PictureSlot("common/Taore1"), PLACE_STANDARD},
        {STATE_DOWN, 0, 1, PictureSlot("common/Taore1"), PLACE_STANDARD},
        {STATE_DOWN, 0, 0, PictureSlot("common/Taore1"), PLACE_STANDARD},
        {STATE_HISSATSU_DOWN0, 50, 103, PictureSlot("common/HissatsuTaore0"), PLACE_STANDARD},
        {STATE_HISSATSU_DOWN0, 51, 103, PictureSlot("common/Taore1"), PLACE_STANDARD},
        {STATE_HISSATSU_DOWN1, 0, 83, PictureSlot("common/HissatsuTaore1"), PLACE_RAISED},
        {STATE_HISSATSU_DOWN1, 40, 83, PictureSlot("common/HissatsuTaore1"), PLACE_RAISED},
        {STATE_HISSATSU_DOWN1, 41, 83, PictureSlot("common/Taore1"), PLACE_STANDARD},
        {STATE_HISSATSU_DOWN2, 52, 106, PictureSlot("common/HissatsuTaore2"), PLACE_STANDARD},
        {STATE_HISSATSU_DOWN2, 53, 106, PictureSlot("common/Taore1"), PLACE_STANDARD},
        {STATE_KNOCKED_OUT, 500, 0, PictureSlot("common/Taore1"), PLACE_STANDARD},
    };
    // Every roster character, on both sides at cell 2, must show the same shared pictures, so no
    // character overrides these states.
    for (const ROSTER_ROW& row : ROSTER) {
        for (uint8_t side : {SIDE_1P, SIDE_2P}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << row.character->name << " side " << int(side) << " state "
                                                  << c.state << " t " << c.stateTime);
                PLAYER fighter = Posed(*row.character, side, 2, c.state, c.stateTime, c.downTime);
                EXPECT_EQ(DrawnPictures(fighter), std::vector<DRAWN>{Placed(side, 2, c.slot, c.placement)});
            }
        }
    }
}

// Each picture is listed with its first frame (`from`) and its placement. end is the last frame
// checked for the final picture.
struct MOVE_PICTURES {
    int character;  // roster row
    int32_t state;
    int32_t end;
    std::vector<PICTURE> pictures;
};

// One-letter placement names keep each row of the move table on a single line.
constexpr PLACEMENT S = PLACE_STANDARD, R = PLACE_RAISED, H = PLACE_SHIFTED, O = PLACE_OFFSET;

// clang-format off
const std::vector<MOVE_PICTURES> MOVES = {
    {0, STATE_JAKU, 30, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("takashi/Jaku0"), 10, S}, {PictureSlot("takashi/Jaku1"), 20, S}}},
    {0, STATE_KYOU, 87, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("takashi/Kyou0"), 30, H}, {PictureSlot("takashi/Kyou1"), 58, H}}},
    {0, STATE_HISSATSU, 120, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("takashi/Hissatsu0"), 20, H}, {PictureSlot("takashi/Hissatsu1"), 70, H}}},
    {1, STATE_JAKU, 28, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("takashi/Jaku0"), 10, S}, {PictureSlot("takashi/Jaku1"), 19, S}}},
    {1, STATE_KYOU, 98, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("takashi/Kyou0"), 32, H}, {PictureSlot("takashi/Kyou1"), 65, H}}},
    {1, STATE_HISSATSU, 90, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("kenta/Hissatsu0"), 10, R}, {PictureSlot("kenta/Hissatsu1"), 30, R},
                             {PictureSlot("kenta/Hissatsu2"), 50, R}}},
    {2, STATE_JAKU, 30, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("takashi/Jaku0"), 10, S}, {PictureSlot("takashi/Jaku1"), 20, S}}},
    {2, STATE_KYOU, 65, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("johnson/Kyou0"), 20, H}, {PictureSlot("johnson/Kyou1"), 42, H}}},
    {2, STATE_HISSATSU, 60, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("johnson/Hissatsu0"), 10, R}, {PictureSlot("johnson/Hissatsu1"), 35, S}}},
    {3, STATE_JAKU, 38, {{PictureSlot("garcia/Kamae"), 0, S}, {PictureSlot("garcia/Jaku0"), 15, S}, {PictureSlot("garcia/Jaku1"), 26, S}}},
    {3, STATE_KYOU, 142, {{PictureSlot("garcia/Kamae"), 0, S}, {PictureSlot("garcia/Kyou0"), 42, H}, {PictureSlot("garcia/Kyou1"), 92, H}}},
    {3, STATE_HISSATSU, 115,
     {{PictureSlot("garcia/Kamae"), 0, S}, {PictureSlot("garcia/Hissatsu0"), 15, S}, {PictureSlot("garcia/Hissatsu1"), 65, S}}},
    {4, STATE_JAKU, 30, {{PictureSlot("wang/Kamae"), 0, S}, {PictureSlot("wang/Jaku0"), 10, S}, {PictureSlot("wang/Yasumi"), 20, S}}},
    {4, STATE_KYOU, 88, {{PictureSlot("wang/Kamae"), 0, S}, {PictureSlot("wang/Kyou0"), 28, H}, {PictureSlot("wang/Yasumi"), 58, S}}},
    {4, STATE_HISSATSU, 70, {{PictureSlot("wang/Kamae"), 0, S}, {PictureSlot("wang/Hissatsu0"), 10, S}, {PictureSlot("wang/Yasumi"), 40, S}}},
    {5, STATE_JAKU, 36, {{PictureSlot("lyndem/Kamae"), 0, S}, {PictureSlot("lyndem/Jaku0"), 13, S}, {PictureSlot("lyndem/Jaku1"), 24, S}}},
    {5, STATE_KYOU, 100, {{PictureSlot("lyndem/Kamae"), 0, S}, {PictureSlot("lyndem/Kyou0"), 33, H}, {PictureSlot("lyndem/Kyou1"), 66, H}}},
    {5, STATE_HISSATSU, 113,
     {{PictureSlot("lyndem/Kamae"), 0, S}, {PictureSlot("lyndem/Hissatsu0"), 23, H}, {PictureSlot("lyndem/Hissatsu1"), 68, H}}},
    {6, STATE_JAKU, 30, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("nguyen/Jaku0"), 10, S}, {PictureSlot("nguyen/Jaku1"), 20, S}}},
    {6, STATE_KYOU, 38, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("nguyen/Kyou0"), 14, S}, {PictureSlot("nguyen/Kyou1"), 26, S}}},
    {6, STATE_HISSATSU, 110, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("nguyen/Hissatsu0"), 10, R}, {PictureSlot("nguyen/Hissatsu1"), 35, R},
                              {PictureSlot("nguyen/Hissatsu2"), 60, R}}},
    {7, STATE_JAKU, 30, {{PictureSlot("yuko/Kamae"), 0, S}, {PictureSlot("yuko/Jaku0"), 10, S}, {PictureSlot("yuko/Jaku1"), 20, S}}},
    {7, STATE_KYOU, 52, {{PictureSlot("yuko/Kamae"), 0, S}, {PictureSlot("yuko/Kyou0"), 8, S}, {PictureSlot("yuko/Kyou1"), 30, S}}},
    {7, STATE_HISSATSU, 89, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("takashi/Hissatsu0"), 23, H}, {PictureSlot("takashi/Hissatsu1"), 56, H}}},
    {8, STATE_JAKU, 30, {{PictureSlot("heckler/Kamae"), 0, S}, {PictureSlot("heckler/Jaku0"), 10, S}, {PictureSlot("heckler/Jaku1"), 20, S}}},
    {8, STATE_KYOU, 83, {{PictureSlot("heckler/Kamae"), 0, S}, {PictureSlot("heckler/Kyou0"), 23, S}, {PictureSlot("heckler/Kyou1"), 53, S}}},
    {8, STATE_HISSATSU, 100,
     {{PictureSlot("heckler/Kamae"), 0, S}, {PictureSlot("heckler/Hissatsu0"), 20, R}, {PictureSlot("heckler/Hissatsu1"), 60, S}}},
    {9, STATE_JAKU, 90, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("kenta/Hissatsu0"), 10, R}, {PictureSlot("kenta/Hissatsu1"), 30, R},
                         {PictureSlot("kenta/Hissatsu2"), 50, R}}},
    {9, STATE_KYOU, 89, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("ichi/Kyou0"), 17, H}, {PictureSlot("ichi/Kyou1"), 53, S}}},
    {9, STATE_HISSATSU, 137, {{PictureSlot("common/Kamae"), 0, S}, {PictureSlot("ichi/Hissatsu0"), 17, O}, {PictureSlot("ichi/Hissatsu1"), 77, S}}},
    {10, STATE_JAKU, 36, {{PictureSlot("cox/Kamae"), 0, S}, {PictureSlot("lyndem/Jaku0"), 13, S}, {PictureSlot("lyndem/Jaku1"), 24, S}}},
    {10, STATE_KYOU, 150, {{PictureSlot("cox/Kamae"), 0, S}, {PictureSlot("cox/Kyou0"), 54, S}, {PictureSlot("cox/Kyou1"), 102, S}}},
    {10, STATE_HISSATSU, 73, {{PictureSlot("cox/Hissatsu0"), 0, S}, {PictureSlot("cox/Hissatsu1"), 13, S}, {PictureSlot("cox/Hissatsu2"), 43, S}}},
    {11, STATE_JAKU, 33, {{PictureSlot("michael/Kamae"), 0, S}, {PictureSlot("michael/Jaku0"), 11, S}, {PictureSlot("michael/Jaku1"), 22, S}}},
    {11, STATE_KYOU, 32, {{PictureSlot("michael/Kamae"), 0, S}, {PictureSlot("michael/Kyou0"), 15, S}, {PictureSlot("michael/Kyou1"), 23, S}}},
    {11, STATE_HISSATSU, 93, {{PictureSlot("michael/Kamae"), 0, S}, {PictureSlot("michael/Hissatsu0"), 13, S},
                              {PictureSlot("michael/Hissatsu1"), 23, S}, {PictureSlot("michael/Hissatsu2"), 53, S}}},
};
// clang-format on

// Each picture on the first and the last frame it is shown, for both sides.
TEST_F(Draw, MovesShowEachPictureFromItsFrame) {
    // A picture is shown until one frame before the next picture's `from`, and the last one until
    // end. For example, Takashi's jaku shows Kamae on frames 0 to 9, Jaku0 on 10 to 19, and Jaku1
    // on 20 to 30.
    for (const MOVE_PICTURES& move : MOVES) {
        for (size_t i = 0; i < move.pictures.size(); ++i) {
            const PICTURE& picture = move.pictures[i];
            const int32_t last = i + 1 < move.pictures.size() ? move.pictures[i + 1].from - 1 : move.end;
            for (int32_t t : {picture.from, last}) {
                for (uint8_t side : {SIDE_1P, SIDE_2P}) {
                    SCOPED_TRACE(::testing::Message() << ROSTER[move.character].character->name << " state "
                                                      << move.state << " t " << t << " side " << int(side));
                    PLAYER fighter = Posed(*ROSTER[move.character].character, side, 3, move.state, t);
                    EXPECT_EQ(DrawnPictures(fighter),
                              std::vector<DRAWN>{Placed(side, 3, picture.slot, picture.placement)});
                }
            }
        }
    }
}

// Ichi's offset hissatsu at cell 1 is at 1 × 60 + 235 − 75 = 220, y 240, on both sides, and holds
// until frame 76. His shifted kyou for player 2 at cell 2 is at 355 − 150 = 205. Kenta's raised
// hissatsu at cell 0 is at (235, 165). Wang at cell −4 gives −240 + 235 = −5, so cells are not
// clamped. Cox at stateTime −1 still shows his frame-0 picture.
TEST_F(Draw, PlacementsOfTheWorkedCases) {
    struct Case {
        const CHARACTER* character;
        uint8_t side;
        int32_t cell, state, stateTime;
        DRAWN drawn;
    };
    const Case cases[] = {
        {&CHARA_GARCIA, SIDE_2P, 3, STATE_KYOU, 42, {true, 265, 315, PictureSlot("garcia/Kyou0")}},
        {&CHARA_GARCIA, SIDE_1P, 3, STATE_KYOU, 42, {false, 415, 315, PictureSlot("garcia/Kyou0")}},
        {&CHARA_ICHI, SIDE_1P, 1, STATE_HISSATSU, 17, {false, 220, 240, PictureSlot("ichi/Hissatsu0")}},
        {&CHARA_ICHI, SIDE_2P, 1, STATE_HISSATSU, 76, {true, 220, 240, PictureSlot("ichi/Hissatsu0")}},
        {&CHARA_ICHI, SIDE_2P, 1, STATE_HISSATSU, 77, {true, 295, 315, PictureSlot("ichi/Hissatsu1")}},
        {&CHARA_ICHI, SIDE_2P, 2, STATE_KYOU, 17, {true, 205, 315, PictureSlot("ichi/Kyou0")}},
        {&CHARA_ICHI, SIDE_2P, 2, STATE_KYOU, 53, {true, 355, 315, PictureSlot("ichi/Kyou1")}},
        {&CHARA_KENTA, SIDE_2P, 0, STATE_HISSATSU, 10, {true, 235, 165, PictureSlot("kenta/Hissatsu0")}},
        {&CHARA_WANG, SIDE_1P, -4, STATE_IDLE, 0, {false, -5, 315, PictureSlot("common/Tachi1")}},
        {&CHARA_COX, SIDE_2P, 4, STATE_HISSATSU, 0, {true, 475, 315, PictureSlot("cox/Hissatsu0")}},
        {&CHARA_COX, SIDE_2P, 4, STATE_HISSATSU, -1, {true, 475, 315, PictureSlot("cox/Hissatsu0")}},
    };
    for (const Case& c : cases) {
        PLAYER fighter = Posed(*c.character, c.side, c.cell, c.state, c.stateTime);
        SCOPED_TRACE(::testing::Message() << fighter.Name() << " state " << c.state << " t " << c.stateTime);
        EXPECT_EQ(DrawnPictures(fighter), std::vector<DRAWN>{c.drawn});
    }
}

// The Fire marker is drawn before the fighter, at (295, 165), only while special is ready. Its
// facing flips with each 60 frames: player 1's is mirrored when frame / 60 is even, and player 2's
// the other way. For 0xFFFFFFFF, the quotient is 71582788, which is even, so player 1's marker is
// mirrored.
TEST_F(Draw, MarkerShowsOnlyWhileTheHissatsuIsReadyAndTurnsEvery60Frames) {
    struct Case {
        uint8_t special;
        uint32_t frame;
        bool mirrored1P;  // player 2's faces the other way
    };
    const Case cases[] = {
        {SPECIAL_READY, 0, true},    {SPECIAL_READY, 59, true},  {SPECIAL_READY, 60, false},
        {SPECIAL_READY, 119, false}, {SPECIAL_READY, 120, true}, {SPECIAL_READY, 0xFFFFFFFFu, true},
        {SPECIAL_LOCKED, 0, false},  {SPECIAL_SPENT, 60, false},
    };
    for (const Case& c : cases) {
        for (uint8_t side : {SIDE_1P, SIDE_2P}) {
            SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " side " << int(side));
            PLAYER fighter = Posed(CHARA_YUKO, side, 1, STATE_BACK_STEP, 0);
            fighter.special = c.special;
            std::vector<DRAWN> expected;
            if (c.special == SPECIAL_READY) {
                expected.push_back({c.mirrored1P == (side == SIDE_1P), 295, 165, PictureSlot("common/Fire")});
            }
            expected.push_back(Placed(side, 1, PictureSlot("common/BackStep"), PLACE_STANDARD));
            EXPECT_EQ(DrawnPictures(fighter, c.frame), expected);
        }
    }
}

// States 11, −1 and 1000 show no fighter picture, leaving only the marker when ready. The blend
// and tint calls around the pictures still happen, since DrawnPictures checks them.
TEST_F(Draw, StateOutsideTheTableDrawsOnlyTheMarker) {
    for (int32_t state : {11, -1, 1000}) {
        for (uint8_t special : {SPECIAL_READY, SPECIAL_LOCKED}) {
            SCOPED_TRACE(::testing::Message() << "state " << state << " special " << int(special));
            PLAYER fighter = Posed(CHARA_MICHAEL, SIDE_2P, 3, state, 0);
            fighter.special = special;
            EXPECT_EQ(DrawnPictures(fighter).size(), special == SPECIAL_READY ? 1u : 0u);
        }
    }
}

// On the real framebuffer: a white picture subtracted through the side's
// tint leaves red for player 1, blue for player 2 and black where both
// overlap; a picture drawn afterwards is plain again.
TEST_F(Draw, WhitePicturesShowRedAndBlueOnWhite) {
    // The white picture is made by filling the 800 × 600 screen, saving it and loading it back.
    // The file is removed once loaded, and the Tachi1 slot is pointed at it so an idle fighter
    // draws a full-screen white picture.
    const std::string path = std::string(DRUMASH_BINARY_DIR) + "/fighters_white.png";
    KitFillBox(0, 0, 800, 600, 0xFFFFFF, 1);
    ASSERT_TRUE(KitSaveScreenshot(path.c_str()));
    const int white = KitLoadImage(path.c_str(), 0);
    std::remove(path.c_str());
    ASSERT_NE(white, -1);
    IMAGE_BANK[PictureSlot("common/Tachi1")] = white;

    // Player 1 at cell 0 covers x ≥ 235 and player 2 at cell 5 covers x ≥ 535, both from y 315
    // down. So (100, 400) is left of both, (300, 400) is under player 1 only, (600, 400) is under
    // both, and (600, 200) is above both. White minus both tints leaves black.
    PLAYER player1 = Posed(CHARA_TAKASHI, SIDE_1P, 0, STATE_IDLE, 0);
    PLAYER player2 = Posed(CHARA_TAKASHI, SIDE_2P, 5, STATE_IDLE, 0);
    KitFillBox(0, 0, 800, 600, 0xFFFFFF, 1);
    player1.Draw(0);
    player2.Draw(0);
    const uint32_t* screen = KitFramebuffer();
    auto at = [screen](int x, int y) { return screen[y * 800 + x] & 0xFFFFFF; };
    EXPECT_EQ(at(100, 400), 0xFFFFFFu) << "left of both";
    EXPECT_EQ(at(300, 400), 0xFF0000u) << "player 1 only";
    EXPECT_EQ(at(600, 400), 0x000000u) << "both";
    EXPECT_EQ(at(600, 200), 0xFFFFFFu) << "above both";

    KitFillBox(0, 0, 800, 600, 0xFFFFFF, 1);
    // At cell 0, player 2 alone covers (300, 400), and white minus its tint leaves blue.
    player2.pos = 0;
    player2.Draw(0);
    EXPECT_EQ(at(300, 400), 0x0000FFu) << "player 2 only";

    // A plain draw onto black after the fighters shows white, so the restored tint and blend are
    // really in effect on the framebuffer.
    KitFillBox(0, 0, 800, 600, 0x000000, 1);
    KitDrawImage(0, 0, white, 1);
    EXPECT_EQ(at(300, 400), 0xFFFFFFu) << "plain again after a fighter";
    KitDeleteHandle(white, 0);
}

}  // namespace
}  // namespace fighter_test
