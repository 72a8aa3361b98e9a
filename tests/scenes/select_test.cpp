// The select: cursors, decisions, the battle start, R, and what is drawn.
#include "tests/scenes/scene_fixture.h"

namespace {

// The colour argument that every plain white DrawText carries in the select drawings.
constexpr uint32_t WHITE = 0xFFFFFF;

// Each test starts on the select scene with the fixture's fresh game state. Frame runs one update
// pass on a new keyboard snapshot, and Drawn returns only the kit calls of one DrawSelect.
class SelectTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        game.scene = SCENE_SELECT;
    }

    // The snapshot comes first so that UpdateSelect sees these keys as this pass's keys. Calling
    // it with no keys releases everything, which lets a following press count as fresh.
    void Frame(std::initializer_list<int> keys = {}) {
        HoldKeys(keys);
        UpdateSelect(game);
    }

    // RecordCalls drops the record first, so earlier update passes do not show up in the drawing.
    std::vector<KitCall> Drawn() {
        return RecordCalls([&] { DrawSelect(game); });
    }

    // Lets the tests set and read the menu record directly, without going through key presses.
    SELECT_MENU_RECORD& Menu() { return game.select; }
};

// Builds the expected record of a DrawText call: position, colour and font as arguments and the
// string as text, compared field by field by the KitCall equality.
KitCall Text(int x, int y, uint32_t colour, int32_t font, const std::string& text) {
    return KitCall{"DrawText", {x, y, colour, font}, text};
}

// The character cursors wrap over the cells 0 to 12 and the stage cursor over the rows 0 to 4. A
// left and a right press in one frame move the cursor both ways, so it ends where it started but
// plays two cursor sounds.
TEST_F(SelectTest, CursorsMoveAndWrapAtBothEnds) {
    struct Case {
        const char* what;
        int32_t phase;
        // Which of the menu's cursors the case sets and reads, so one loop covers 1P, 2P and the
        // stage cursor.
        int32_t SELECT_MENU_RECORD::*cursor;
        int32_t from;
        std::initializer_list<int> keys;
        int32_t to;
        // The number of cursor effects over both frames. The stage-phase A case expects one,
        // because the stage cursor moves even though cursor1P stays put.
        size_t cursorSounds;
    };
    const Case cases[] = {
        {"1P left from 0", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor1P, 0, {KEY_A}, 12, 1},
        {"1P right from 12", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor1P, 12, {KEY_D}, 0, 1},
        {"1P right from 6", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor1P, 6, {KEY_D}, 7, 1},
        {"1P both ways at once", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor1P, 5, {KEY_A, KEY_D}, 5, 2},
        {"2P left from 0", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor2P, 0, {KEY_LEFT}, 12, 1},
        {"2P right from 12", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor2P, 12, {KEY_RIGHT}, 0, 1},
        {"2P both ways at once", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor2P, 0, {KEY_LEFT, KEY_RIGHT}, 0, 2},
        {"2P keys leave 1P alone", SELECT_PHASE_CHARA, &SELECT_MENU_RECORD::cursor1P, 3, {KEY_LEFT}, 3, 1},
        {"stage left from 0", SELECT_PHASE_STAGE, &SELECT_MENU_RECORD::stageCursor, 0, {KEY_A}, 4, 1},
        {"stage right from 4", SELECT_PHASE_STAGE, &SELECT_MENU_RECORD::stageCursor, 4, {KEY_D}, 0, 1},
        {"stage both ways at once", SELECT_PHASE_STAGE, &SELECT_MENU_RECORD::stageCursor, 2, {KEY_A, KEY_D}, 2, 2},
        {"arrows do nothing on stages",
         SELECT_PHASE_STAGE,
         &SELECT_MENU_RECORD::stageCursor,
         2,
         {KEY_LEFT, KEY_RIGHT, KEY_UP},
         2,
         0},
        {"no character moves on stages", SELECT_PHASE_STAGE, &SELECT_MENU_RECORD::cursor1P, 2, {KEY_A}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the record between cases, so one case's phase or decisions never carry over into
        // the next.
        Menu() = SELECT_MENU_RECORD{};
        Menu().phase = c.phase;
        Menu().*c.cursor = c.from;
        // Drops the calls recorded so far, so the sound check sees only this case's two frames.
        KitTakeRecordedCalls();
        Frame(c.keys);
        Frame();  // releasing changes nothing
        EXPECT_EQ(Menu().*c.cursor, c.to);
        // EffectSlots keeps only one-shot sound bank plays, so this compares both the count and
        // the order of the cursor sounds.
        EXPECT_EQ(EffectSlots(KitTakeRecordedCalls()), std::vector<int>(c.cursorSounds, SE_CURSOR));
        EXPECT_EQ(game.scene, SCENE_SELECT);
    }
}

// Only the first of the three frames is a fresh press. Each cursor therefore moves one step, from
// the start cell 6 to 7.
TEST_F(SelectTest, HeldKeysMoveOnlyOnce) {
    Frame({KEY_D, KEY_RIGHT});
    Frame({KEY_D, KEY_RIGHT});
    Frame({KEY_D, KEY_RIGHT});
    EXPECT_EQ(Menu().cursor1P, 7);
    EXPECT_EQ(Menu().cursor2P, 7);
}

// 1P moves and decides in one frame. Afterwards its own keys neither move it nor play a sound,
// while 2P still moves freely. The second decision is what switches to the stages.
TEST_F(SelectTest, ADecidedPlayerIsLockedWhileTheOtherChooses) {
    Frame({KEY_D, KEY_W});  // a move and the decision in one frame decide on the new cell
    EXPECT_EQ(Menu().cursor1P, 7);
    EXPECT_EQ(Menu().decided1P, 1);
    EXPECT_EQ(Menu().phase, SELECT_PHASE_CHARA);
    KitTakeRecordedCalls();
    // A then D+W are fresh presses because the held set changes. Even so, the locked 1P cursor
    // stays on 7.
    Frame({KEY_A});
    Frame({KEY_D, KEY_W});
    EXPECT_EQ(Menu().cursor1P, 7);
    EXPECT_TRUE(EffectSlots(KitTakeRecordedCalls()).empty());
    // 2P's cursor starts on cell 6, so one left press puts it on 5.
    Frame({KEY_LEFT});
    EXPECT_EQ(Menu().cursor2P, 5);
    EXPECT_EQ(Menu().phase, SELECT_PHASE_CHARA);
    Frame({KEY_UP});
    EXPECT_EQ(Menu().decided2P, 1);
    EXPECT_EQ(Menu().phase, SELECT_PHASE_STAGE);
}

// Both decisions land in one update: two decide effects are played, and the phase becomes the
// stage phase at once.
TEST_F(SelectTest, BothDecidingInOneFrameGoesStraightToTheStages) {
    KitTakeRecordedCalls();
    Frame({KEY_W, KEY_UP});
    EXPECT_EQ(Menu().phase, SELECT_PHASE_STAGE);
    EXPECT_EQ(EffectSlots(KitTakeRecordedCalls()), (std::vector<int>{SE_DECIDE, SE_DECIDE}));
    // The decision press is no stage press: W must go down again.
    Frame({KEY_W, KEY_UP});
    EXPECT_EQ(game.scene, SCENE_SELECT);
}

// Fighters, stage and music are picked in this order from the one generator.
TEST_F(SelectTest, ConfirmingTheStageStartsTheBattle) {
    Menu().phase = SELECT_PHASE_STAGE;
    Menu().decided1P = Menu().decided2P = 1;
    // A second generator with the same seed replays the draws in order: two fighters over the 12
    // real cells, a stage over 4, then a track from 1 upward, so this battle never gets track 0,
    // the one the title starts.
    RANDOM expected;
    RandSeed(expected, 77);
    const int32_t k1 = RandRange(expected, 0, 11);
    const int32_t k2 = RandRange(expected, 0, 11);
    const int32_t stage = RandRange(expected, 0, 3);
    const int32_t track = RandRange(expected, 1, FAKE_TRACKS - 1);
    RandSeed(game.random, 77);
    KitTakeRecordedCalls();
    Frame({KEY_W});

    EXPECT_EQ(game.scene, SCENE_BATTLE);
    // A draw counts the cells with the random cell skipped: a draw below RANDOM_CELL is that cell,
    // otherwise the next one. A draw of 11 names cell 12.
    EXPECT_STREQ(game.battle.player1.Name(), NameOnCell(k1 < RANDOM_CELL ? k1 : k1 + 1));
    EXPECT_STREQ(game.battle.player2.Name(), NameOnCell(k2 < RANDOM_CELL ? k2 : k2 + 1));
    EXPECT_EQ(game.battle.stage.index, stage);
    EXPECT_EQ(game.battle.phase, PHASE_INTRO);
    EXPECT_EQ(game.battle.phaseTime, -1);
    EXPECT_EQ(game.battle.player2.pos, 3);
    // The audio record must be exactly this sequence: the decide effect, every fake track stopped
    // in list order, then the drawn track played with the arguments 3 and 1, the same ones the
    // title uses for music.
    std::vector<KitCall> audio = {KitCall{"PlaySound", {FAKE_SOUND + SE_DECIDE, 1, 1}, ""}};
    for (const KitCall& stop : AllTracksStopped()) audio.push_back(stop);
    audio.push_back(KitCall{"PlaySound", {FAKE_BGM + track, 3, 1}, ""});
    EXPECT_EQ(KitTakeRecordedCalls(), audio);
}

// Chosen cells and a chosen stage row go into the battle as they are, with no draw.
TEST_F(SelectTest, TheBattleGetsTheChosenCellsAndStage) {
    Menu().phase = SELECT_PHASE_STAGE;
    Menu().cursor1P = CellOf(&CHARA_COX);
    Menu().cursor2P = CellOf(&CHARA_MICHAEL);
    Menu().stageCursor = 2;
    Frame({KEY_W});
    EXPECT_STREQ(game.battle.player1.Name(), "COX");
    EXPECT_STREQ(game.battle.player2.Name(), "MICHAEL");
    EXPECT_EQ(game.battle.stage.index, 2);
}

// R returns to the title from either phase. It plays no effect of its own: the record holds only
// the music stops, and the menu record is left untouched.
TEST_F(SelectTest, RGoesBackToTheTitleFromBothPhasesAndKeepsTheChoices) {
    for (int32_t phase : {SELECT_PHASE_CHARA, SELECT_PHASE_STAGE}) {
        SCOPED_TRACE(phase);
        game.scene = SCENE_SELECT;
        // The fields in order are phase, cursor1P, cursor2P, decided1P, decided2P and stageCursor.
        // decided2P is set only for the stage phase, which is reached only after both players
        // decide.
        const SELECT_MENU_RECORD before{phase, 3, 9, 1, phase == SELECT_PHASE_STAGE, 1};
        Menu() = before;
        KitTakeRecordedCalls();
        Frame({KEY_R});
        EXPECT_EQ(game.scene, SCENE_TITLE);
        EXPECT_EQ(KitTakeRecordedCalls(), AllTracksStopped());
        EXPECT_EQ(Menu().phase, before.phase);
        EXPECT_EQ(Menu().cursor1P, 3);
        EXPECT_EQ(Menu().cursor2P, 9);
        EXPECT_EQ(Menu().decided1P, 1);
        EXPECT_EQ(Menu().stageCursor, 1);
        // Releases R so that the next round's R press is a fresh one.
        Frame();
    }
}

// 1P has decided on cell 3 and 2P stands on cell 10.
TEST_F(SelectTest, CharacterPhaseDrawing) {
    Menu().cursor1P = 3;
    Menu().cursor2P = 10;
    Menu().decided1P = 1;
    game.frameCount = 30;  // arrows shown, preview period 0
    const std::vector<KitCall> calls = Drawn();

    // Between the heading and the names comes the preview block: the blend goes to 3 and back to
    // 0, the 1P picture is drawn under one tint and the 2P picture mirrored under another, and the
    // tint ends at 255, 255, 255.
    const std::vector<KitCall> preview = {
        KitCall{"SetBlend", {3, 255}, ""},
        KitCall{"SetTint", {0, 255, 255}, ""},
        KitCall{"DrawImage", {115, 165, FAKE_IMAGE + 12, 1}, ""},
        KitCall{"SetTint", {255, 255, 0}, ""},
        KitCall{"DrawImageMirrored", {535, 165, FAKE_IMAGE + 52, 1}, ""},
        KitCall{"SetTint", {255, 255, 255}, ""},
        KitCall{"SetBlend", {0, 255}, ""},
    };
    // Stops before slicing, so a short drawing cannot produce out-of-range iterators.
    ASSERT_GE(calls.size(), 1 + preview.size());
    EXPECT_EQ(calls[0], Text(10, 85, WHITE, FAKE_FONT20, "CHARACTER SELECT"));
    EXPECT_EQ(std::vector<KitCall>(calls.begin() + 1, calls.begin() + 1 + preview.size()), preview);

    std::vector<KitCall> rest(calls.begin() + 1 + preview.size(), calls.end());
    // The decided 1P name takes the 0xFF8080 colour of its label, while the undecided 2P name
    // stays white.
    std::vector<KitCall> expected = {
        Text(50, 140, 0xFF8080, FAKE_FONT40, "KENTA"),
        Text(450, 140, WHITE, FAKE_FONT40, "YUKO"),
    };
    // Cell i's box spans x from 12 + 60i to 68 + 60i; for cell 3 that is 192 to 248.
    for (int i = 0; i < GRID_CELLS; ++i)
        expected.push_back(KitCall{"FillBox", {12 + 60 * i, 392, 68 + 60 * i, 448, 0, 0}, ""});
    // One letter per cell, taken from the test's string and drawn 6 pixels into its box.
    for (int i = 0; i < GRID_CELLS; ++i)
        expected.push_back(Text(18 + 60 * i, 396, WHITE, FAKE_FONT40, std::string(1, "MITKJG?WLNYHC"[i])));
    // Each label sits 5 pixels into its cursor's box: 12 + 60·3 + 5 = 197 for 1P, and 12 + 60·10 +
    // 5 = 617 for 2P, which is drawn lower.
    expected.push_back(Text(197, 372, 0xFF8080, FAKE_FONT20, "1P"));
    expected.push_back(Text(617, 442, 0x8080FF, FAKE_FONT20, "2P"));
    expected.push_back(Text(48, 336, WHITE, FAKE_FONT40, "←"));
    expected.push_back(Text(708, 456, WHITE, FAKE_FONT40, "→"));
    EXPECT_EQ(rest, expected);
}

TEST_F(SelectTest, PreviewPicturesFollowTheCellAndThePeriod) {
    struct Case {
        int32_t cell;
        uint32_t frame;
        int32_t slot;
        int x1, y1, x2, y2;
    };
    // For cell 0 the slots are 74 at frames 0 and 59, 76 at 60, 79 at 120 and 74 again at 180. The
    // picture therefore changes every 60 frames and repeats after three. Positions vary from one
    // picture to another.
    const Case cases[] = {
        {0, 0, 74, 115, 165, 535, 165},   {0, 59, 74, 115, 165, 535, 165},  {0, 60, 76, 115, 165, 535, 165},
        {0, 120, 79, 115, 165, 535, 165}, {0, 180, 74, 115, 165, 535, 165}, {1, 0, 18, 115, 15, 535, 15},
        {1, 60, 63, 115, 165, 385, 165},  {1, 179, 65, 40, 90, 460, 90},    {3, 150, 18, 115, 15, 535, 15},
        {4, 70, 21, 115, 165, 385, 165},  {5, 130, 30, 115, 165, 535, 165}, {7, 60, 35, 115, 165, 385, 165},
        {8, 120, 42, 115, 165, 385, 165}, {9, 120, 48, 115, 15, 535, 15},   {10, 120, 16, 115, 165, 385, 165},
        {11, 60, 59, 115, 165, 535, 165}, {12, 0, 38, 115, 165, 535, 165},  {12, 120, 71, 115, 165, 535, 165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.cell << " frame " << c.frame);
        // Both cursors stand on one cell, so the 1P picture and the mirrored 2P picture share one
        // slot.
        Menu().cursor1P = Menu().cursor2P = c.cell;
        game.frameCount = c.frame;
        const std::vector<KitCall> calls = Drawn();
        // Each kind must be drawn exactly once, with the slot and position from the table.
        EXPECT_EQ(CallsNamed(calls, "DrawImage"),
                  std::vector<KitCall>{(KitCall{"DrawImage", {c.x1, c.y1, FAKE_IMAGE + c.slot, 1}, ""})});
        EXPECT_EQ(CallsNamed(calls, "DrawImageMirrored"),
                  std::vector<KitCall>{(KitCall{"DrawImageMirrored", {c.x2, c.y2, FAKE_IMAGE + c.slot, 1}, ""})});
    }
}

TEST_F(SelectTest, TheRandomCellShowsNoPreviewButStillSetsTheBlend) {
    Menu().cursor1P = RANDOM_CELL;
    Menu().cursor2P = RANDOM_CELL;
    const std::vector<KitCall> calls = Drawn();
    EXPECT_TRUE(CallsNamed(calls, "DrawImage").empty());
    EXPECT_TRUE(CallsNamed(calls, "DrawImageMirrored").empty());
    EXPECT_EQ(CallsNamed(calls, "SetTint").size(), 3u);
    EXPECT_EQ(CallsNamed(calls, "SetBlend").size(), 2u);
    const std::vector<KitCall> names = {Text(50, 140, WHITE, FAKE_FONT40, "???"),
                                        Text(450, 140, WHITE, FAKE_FONT40, "???")};
    std::vector<KitCall> drawnNames;
    // The names are picked out by y = 140, the row where the character drawing puts them.
    for (const KitCall& t : CallsNamed(calls, "DrawText"))
        if (t.args[1] == 140) drawnNames.push_back(t);
    EXPECT_EQ(drawnNames, names);
}

// The arrows are hidden for the first 30 frames of every 90. Frame 120 is 30 frames into the
// second period, so they show again there.
TEST_F(SelectTest, ArrowsBlinkInBothPhases) {
    struct Case {
        uint32_t frame;
        bool shown;
    };
    const Case cases[] = {{0, false}, {29, false}, {30, true}, {89, true}, {90, false}, {120, true}};
    for (int32_t phase : {SELECT_PHASE_CHARA, SELECT_PHASE_STAGE}) {
        Menu().phase = phase;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "phase " << phase << " frame " << c.frame);
            game.frameCount = c.frame;
            size_t arrows = 0;
            // Counting by text keeps the check independent of where the arrows sit, which differs
            // between the two phases.
            for (const KitCall& t : CallsNamed(Drawn(), "DrawText"))
                if (t.text == "←" || t.text == "→") ++arrows;
            EXPECT_EQ(arrows, c.shown ? 2u : 0u);
        }
    }
}

TEST_F(SelectTest, StagePhaseDrawing) {
    Menu().phase = SELECT_PHASE_STAGE;
    game.frameCount = 45;
    struct Case {
        int32_t row;
        bool picture;
        const char* name;
    };
    for (const Case& c : {Case{0, true, "HITOGOMI"}, Case{3, true, "FOREST"}, Case{4, false, "???"}}) {
        SCOPED_TRACE(c.name);
        Menu().stageCursor = c.row;
        std::vector<KitCall> expected;
        if (c.picture) expected.push_back(KitCall{"DrawImage", {0, 75, FAKE_BG + c.row, 1}, ""});
        expected.push_back(Text(10, 85, WHITE, FAKE_FONT20, "STAGE SELECT"));
        expected.push_back(Text(10, 270, WHITE, FAKE_FONT40, c.name));
        expected.push_back(Text(10, 210, WHITE, FAKE_FONT40, "←"));
        expected.push_back(Text(10, 330, WHITE, FAKE_FONT40, "→"));
        EXPECT_EQ(Drawn(), expected);
    }
}

}  // namespace
