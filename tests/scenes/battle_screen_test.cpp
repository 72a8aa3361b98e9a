// What the battle screen draws and which voices it plays, frame by frame.
#include "scenes/battle_screen.h"
#include "tests/scenes/scene_fixture.h"

namespace {

constexpr int32_t CELL_TAKASHI = CellOf(&CHARA_TAKASHI);  // 1800 hit points
constexpr int32_t CELL_WANG = CellOf(&CHARA_WANG);        // 1350 hit points

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t YELLOW = 0xFFFF00;
constexpr uint32_t GREY = 0x808080;
constexpr uint32_t GREEN = 0x80FF80;

// Every test starts from TAKASHI against WANG on stage 1, with the phase as SetUpMatch leaves it
// (the intro) unless SetPhase changes it.
class BattleScreenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        game.scene = SCENE_BATTLE;
        SetUpMatch(game, CELL_TAKASHI, CELL_WANG, 1);
    }

    // Captures, as a list, the kit calls one DrawBattle makes; nothing in the game changes between
    // calls.
    std::vector<KitCall> Drawn() {
        return RecordCalls([&] { DrawBattle(game); });
    }

    void SetPhase(int32_t phase, int32_t phaseTime) {
        game.battle.phase = phase;
        game.battle.phaseTime = phaseTime;
    }

    PLAYER& P1() { return game.battle.player1; }
    PLAYER& P2() { return game.battle.player2; }
};

// The announcer's words: everything drawn in the big font.
std::vector<KitCall> Callouts(const std::vector<KitCall>& calls) {
    // For both operations args[3] is the font, as the Text and String builders below lay them out.
    std::vector<KitCall> out;
    for (const KitCall& c : calls)
        if ((c.op == "DrawText" || c.op == "DrawString") && c.args[3] == FAKE_FONT80) out.push_back(c);
    return out;
}

KitCall Text(int x, int y, uint32_t colour, int32_t font, const std::string& text) {
    return KitCall{"DrawText", {x, y, colour, font}, text};
}

// A DrawString always uses the big font and ends with two zero arguments.
KitCall String(int x, int y, uint32_t colour, const std::string& text) {
    return KitCall{"DrawString", {x, y, colour, FAKE_FONT80, 0, 0}, text};
}

// Every bar box spans y 100 to 135; only the x range and the colour change.
KitCall Box(int x1, int x2, uint32_t colour) { return KitCall{"FillBox", {x1, 100, x2, 135, colour, 1}, ""}; }

TEST_F(BattleScreenTest, StagePictureComesFirstThenTheFighters) {
    const std::vector<KitCall> calls = Drawn();
    ASSERT_FALSE(calls.empty());
    // The stage picture sits at y 75 and uses the picture for stage 1, the stage SetUp chose.
    EXPECT_EQ(calls[0], (KitCall{"DrawImage", {0, 75, FAKE_BG + 1, 1}, ""}));
    // Player 1 is drawn plain, player 2 mirrored, both before the bars.
    const auto firstBox = std::find_if(calls.begin(), calls.end(), [](const KitCall& c) { return c.op == "FillBox"; });
    // Fighter images are the DrawImage calls not at the stage picture's y of 75.
    const auto plain = std::find_if(calls.begin(), calls.end(),
                                    [](const KitCall& c) { return c.op == "DrawImage" && c.args[1] != 75; });
    const auto mirrored =
        std::find_if(calls.begin(), calls.end(), [](const KitCall& c) { return c.op == "DrawImageMirrored"; });
    EXPECT_LT(plain, mirrored);
    EXPECT_LT(mirrored, firstBox);
}

TEST_F(BattleScreenTest, BarsByHitPoints) {
    struct Case {
        const char* what;
        int32_t hp1, shown1, hp2, shown2;
        std::vector<KitCall> boxes;
    };
    // Each side draws its black frame two pixels around the bar first, then the darker box for
    // hpShown, then the brighter box for hp.
    const KitCall frame1{"FillBox", {48, 98, 342, 137, 0, 1}, ""};
    const KitCall frame2{"FillBox", {458, 98, 752, 137, 0, 1}, ""};
    // Bars are 290 pixels wide: player 1's runs from 340 leftward, and player 2's from 460
    // rightward. An empty bar still draws boxes, but with zero width.
    const Case cases[] = {
        {"full",
         1800,
         1800,
         1350,
         1350,
         {frame1, Box(50, 340, 0x804040), Box(50, 340, 0xFF8080), frame2, Box(460, 750, 0x404080),
          Box(460, 750, 0x8080FF)}},
        {"empty",
         0,
         0,
         0,
         0,
         {frame1, Box(340, 340, 0x804040), Box(340, 340, 0xFF8080), frame2, Box(460, 460, 0x404080),
          Box(460, 460, 0x8080FF)}},
        // 900/1800 is 145 pixels, 1350/1800 217.5 cut to 217; 1349/1350 289.79 cut to 289;
        // 1/1350 0.21 cut to 0.
        {"after hits",
         900,
         1350,
         1,
         1349,
         {frame1, Box(123, 340, 0x804040), Box(195, 340, 0xFF8080), frame2, Box(460, 749, 0x404080),
          Box(460, 460, 0x8080FF)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P1().hp = c.hp1;
        P1().hpShown = c.shown1;
        P2().hp = c.hp2;
        P2().hpShown = c.shown2;
        EXPECT_EQ(CallsNamed(Drawn(), "FillBox"), c.boxes);
    }
}

TEST_F(BattleScreenTest, NamesTimerAndStars) {
    game.battle.wins1 = 2;
    game.battle.wins2 = 3;
    // Player 2's name is padded with leading spaces; "25" is the timer of a fresh round.
    const std::vector<KitCall> texts = CallsNamed(Drawn(), "DrawText");
    std::vector<KitCall> expected = {
        Text(50, 140, 0xFFB0B0, FAKE_FONT16, "TAKASHI"),
        Text(590, 140, 0xB0B0FF, FAKE_FONT16, "      WANG"),
        Text(357, 90, WHITE, FAKE_FONT40, "25"),
    };
    // Five grey stars per side, player 1's stepping left from 320 by 24 pixels and player 2's
    // stepping right from 456; a yellow star is then drawn over the first grey one for each win.
    for (int x : {320, 296, 272, 248, 224}) expected.push_back(Text(x, 140, GREY, FAKE_FONT20, "★"));
    for (int x : {456, 480, 504, 528, 552}) expected.push_back(Text(x, 140, GREY, FAKE_FONT20, "★"));
    for (int x : {320, 296}) expected.push_back(Text(x, 140, YELLOW, FAKE_FONT20, "★"));
    for (int x : {456, 480, 504}) expected.push_back(Text(x, 140, YELLOW, FAKE_FONT20, "★"));
    // The round call of the intro follows; it is checked on its own below.
    ASSERT_GE(texts.size(), expected.size());
    // Compares only the leading calls, since the intro's round call comes after them.
    EXPECT_EQ(std::vector<KitCall>(texts.begin(), texts.begin() + expected.size()), expected);
}

TEST_F(BattleScreenTest, TimerShowsSecondsRoundedUpAndTurnsRedFromTen) {
    struct Case {
        int32_t roundTimer;
        int x;
        uint32_t colour;
        const char* text;
    };
    // Seconds round up over 60 frames: 601 shows 11, 600 and 541 show 10, and 540 shows 9. Red
    // starts at 10, and single digits move from x 357 to 380.
    const Case cases[] = {
        {1500, 357, WHITE, "25"}, {601, 357, WHITE, "11"}, {600, 357, RED, "10"}, {541, 357, RED, "10"},
        {540, 380, RED, "9"},     {1, 380, RED, "1"},      {0, 380, RED, "0"},
    };
    // In the fight phase there is no big-font callout, and only the FONT40 texts are kept, so the
    // timer is the one text left to check.
    SetPhase(PHASE_FIGHT, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roundTimer);
        game.battle.roundTimer = c.roundTimer;
        std::vector<KitCall> timer;
        for (const KitCall& t : CallsNamed(Drawn(), "DrawText"))
            if (t.args[3] == FAKE_FONT40) timer.push_back(t);
        EXPECT_EQ(timer, std::vector<KitCall>{Text(c.x, 90, c.colour, FAKE_FONT40, c.text)});
    }
}

// The announcer's words per phase and phase frame, drawn with the operation the
// screen's table names: formatted texts and verbatim strings.
TEST_F(BattleScreenTest, PhaseTextsInTheirWindows) {
    struct Case {
        const char* what;
        int32_t phase, phaseTime, wins1, wins2, hp1, hp2;
        std::vector<KitCall> callouts;
    };
    const KitCall round3 = Text(120, 250, WHITE, FAKE_FONT80, "ROUND 3");
    const KitCall ready = Text(185, 250, WHITE, FAKE_FONT80, "READY");
    const KitCall fight = Text(150, 250, YELLOW, FAKE_FONT80, "FIGHT!");
    const std::vector<KitCall> finalRound = {String(180, 200, GREEN, "FINAL"), String(180, 300, GREEN, "ROUND")};
    // Round call on frames 0..59, READY from 90 to 129, FIGHT! from 140 to 179. With 4 wins each,
    // FINAL/ROUND replaces the round call. PERFECT needs the winner at full hit points: 1799
    // against 0 is only K.O.
    const Case cases[] = {
        {"round set up, not yet called", PHASE_INTRO, -1, 1, 1, 1800, 1350, {}},
        {"round call", PHASE_INTRO, 0, 1, 1, 1800, 1350, {round3}},
        {"round call, last frame", PHASE_INTRO, 59, 1, 1, 1800, 1350, {round3}},
        {"between call and ready", PHASE_INTRO, 60, 1, 1, 1800, 1350, {}},
        {"ready", PHASE_INTRO, 90, 1, 1, 1800, 1350, {ready}},
        {"ready, last frame", PHASE_INTRO, 129, 1, 1, 1800, 1350, {ready}},
        {"between ready and fight", PHASE_INTRO, 130, 1, 1, 1800, 1350, {}},
        {"fight", PHASE_INTRO, 140, 1, 1, 1800, 1350, {fight}},
        {"fight, last frame", PHASE_INTRO, 179, 1, 1, 1800, 1350, {fight}},
        {"final round", PHASE_INTRO, 0, 4, 4, 1800, 1350, finalRound},
        {"final round, last frame", PHASE_INTRO, 59, 4, 4, 1800, 1350, finalRound},
        {"fight phase shows nothing", PHASE_FIGHT, 0, 1, 1, 1800, 1350, {}},
        {"perfect", PHASE_KO, 0, 1, 1, 1800, 0, {String(95, 250, YELLOW, "PERFECT")}},
        {"perfect for player 2", PHASE_KO, 50, 1, 1, 0, 1350, {String(95, 250, YELLOW, "PERFECT")}},
        {"knock-out", PHASE_KO, 0, 1, 1, 1799, 0, {String(270, 250, WHITE, "K.O.")}},
        {"double knock-out",
         PHASE_DOUBLE_KO,
         0,
         1,
         1,
         0,
         0,
         {String(140, 200, GREEN, "DOUBLE"), String(270, 300, GREEN, "K.O.")}},
        {"time up", PHASE_TIME_UP, 7, 1, 1, 900, 675, {String(120, 250, 0x80FFFF, "TIME UP")}},
        {"draw", PHASE_MATCH_END, 0, 5, 5, 0, 0, {String(225, 250, GREEN, "DRAW")}},
        {"red wins", PHASE_MATCH_END, 0, 5, 4, 900, 0, {String(120, 250, 0xFF8080, "RED WIN")}},
        {"blue wins", PHASE_MATCH_END, 0, 3, 5, 0, 900, {String(80, 250, 0x8080FF, "BLUE WIN")}},
    };
    // Round 3 gives the "ROUND 3" text used in the intro cases.
    game.battle.round = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPhase(c.phase, c.phaseTime);
        game.battle.wins1 = c.wins1;
        game.battle.wins2 = c.wins2;
        P1().hp = c.hp1;
        P2().hp = c.hp2;
        EXPECT_EQ(Callouts(Drawn()), c.callouts);
    }
}

TEST_F(BattleScreenTest, TimeUpShowsBothSharesWithTheWinnerInRed) {
    struct Case {
        int32_t hp1, hp2;  // of 1800 and 1350
        const char* text1;
        uint32_t colour1;
        const char* text2;
        uint32_t colour2;
    };
    // The winner's share is red, and both are red on equal shares. Player 1's number is padded to
    // three places, player 2's is not. 1/1350 shows 0 % but still loses in white.
    const Case cases[] = {
        {900, 675, " 50 %", RED, "50 %", RED},
        {1799, 1349, " 99 %", RED, "99 %", WHITE},  // 99.94 % against 99.93 %
        {450, 1, " 25 %", RED, "0 %", WHITE},       // 1/1350 is 0.07 %, cut to 0
        {0, 0, "  0 %", RED, "0 %", RED},
    };
    SetPhase(PHASE_TIME_UP, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hp1 << " vs " << c.hp2);
        P1().hp = c.hp1;
        P2().hp = c.hp2;
        std::vector<KitCall> shares;
        for (const KitCall& t : CallsNamed(Drawn(), "DrawText"))
            if (t.args[1] == 175) shares.push_back(t);
        EXPECT_EQ(shares, (std::vector<KitCall>{Text(240, 175, c.colour1, FAKE_FONT20, c.text1),
                                                Text(460, 175, c.colour2, FAKE_FONT20, c.text2)}));
    }
}

// Run a phase over its frames and list the voices heard, with the frame of each.
TEST_F(BattleScreenTest, EachVoiceOnceOnItsFrame) {
    struct Case {
        const char* what;
        int32_t phase, wins1, wins2, hp1, hp2;
        std::vector<std::pair<int32_t, int>> voices;  // phase frame, sound slot
    };
    const Case cases[] = {
        {"round 3", PHASE_INTRO, 1, 1, 1800, 1350, {{0, SE_FINAL_ROUND + 3}, {140, SE_FIGHT}}},
        {"final round", PHASE_INTRO, 4, 4, 1800, 1350, {{0, SE_FINAL_ROUND}, {140, SE_FIGHT}}},
        {"fight", PHASE_FIGHT, 1, 1, 1800, 1350, {}},
        {"perfect", PHASE_KO, 1, 1, 1800, 0, {{0, SE_PERFECT}}},
        {"knock-out", PHASE_KO, 1, 1, 0, 1000, {{0, SE_KO}}},
        {"double knock-out", PHASE_DOUBLE_KO, 1, 1, 0, 0, {{0, SE_DOUBLE_KO}}},
        {"time up", PHASE_TIME_UP, 1, 1, 900, 675, {{0, SE_TIME_UP}}},
        {"red wins", PHASE_MATCH_END, 5, 4, 900, 0, {{0, SE_RED_WIN}}},
        {"blue wins", PHASE_MATCH_END, 3, 5, 0, 900, {{0, SE_BLUE_WIN}}},
        {"draw", PHASE_MATCH_END, 5, 5, 0, 0, {}},
    };
    // Round 3 makes the round call play SE_FINAL_ROUND + 3, while the final round plays
    // SE_FINAL_ROUND itself; a draw plays no voice.
    game.battle.round = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.battle.wins1 = c.wins1;
        game.battle.wins2 = c.wins2;
        P1().hp = c.hp1;
        P2().hp = c.hp2;
        std::vector<std::pair<int32_t, int>> heard;
        // phaseTime is set directly from -1 through 239 and each frame is drawn once, so a voice
        // tied to a single frame appears exactly once, and one repeated over a window would show
        // up for every frame of it.
        for (int32_t t = -1; t < 240; ++t) {
            SetPhase(c.phase, t);
            for (int slot : EffectSlots(Drawn())) heard.emplace_back(t, slot);
        }
        EXPECT_EQ(heard, c.voices);
    }
}

}  // namespace
