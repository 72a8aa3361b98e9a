// A landed attack: range, damage by hitMode, the knock-down, the hissatsu
// unlock at half hit points, and the sounds.
#include <iterator>

#include "fighters/attack_table.h"
#include "tests/fighters/fighter_fixture.h"

namespace fighter_test {
namespace {

using TakeHit = FighterTest;

// Attack table rows are 3 × character + move. GARCIA is character 3, so its kyou is row 10; COX is
// character 10, so its kyou is row 31.
constexpr int32_t TAKASHI_JAKU = 0;      // 450, down 21
constexpr int32_t TAKASHI_HISSATSU = 2;  // 900, down 103, hissatsu knock-down 0
constexpr int32_t GARCIA_KYOU = 10;      // 1800, down 103
constexpr int32_t COX_KYOU = 31;         // 900, reach 6, down 100

// Every row as the characters' tables give it: damage, reach, down time,
// reaction state and hit sound slot.
TEST(AttackTable, EveryRowInRosterOrder) {
    const ATTACK_DATA rows[] = {
        {450, 1, 21, 6, 16},    // TAKASHI jaku
        {900, 2, 60, 6, 19},    // TAKASHI kyou
        {900, 2, 103, 7, 23},   // TAKASHI hissatsu
        {450, 1, 19, 6, 16},    // KENTA jaku
        {900, 2, 69, 6, 19},    // KENTA kyou
        {900, 1, 83, 8, 22},    // KENTA hissatsu
        {450, 1, 21, 6, 16},    // JOHNSON jaku
        {450, 2, 48, 6, 16},    // JOHNSON kyou
        {900, 1, 53, 8, 22},    // JOHNSON hissatsu
        {900, 1, 26, 6, 18},    // GARCIA jaku
        {1800, 2, 103, 6, 19},  // GARCIA kyou
        {1350, 1, 106, 9, 22},  // GARCIA hissatsu
        {600, 1, 21, 6, 16},    // WANG jaku
        {1200, 2, 63, 6, 19},   // WANG kyou
        {1200, 1, 63, 9, 22},   // WANG hissatsu
        {450, 1, 27, 6, 17},    // LYNDEM jaku
        {900, 3, 71, 6, 19},    // LYNDEM kyou
        {900, 2, 94, 7, 23},    // LYNDEM hissatsu
        {450, 1, 21, 6, 17},    // NGUYEN jaku
        {450, 1, 25, 6, 16},    // NGUYEN kyou
        {900, 1, 103, 8, 22},   // NGUYEN hissatsu
        {450, 1, 21, 6, 20},    // YUKO jaku
        {450, 1, 45, 6, 17},    // YUKO kyou
        {900, 2, 69, 7, 23},    // YUKO hissatsu
        {450, 1, 23, 6, 17},    // HECKLER jaku
        {900, 1, 63, 6, 18},    // HECKLER kyou
        {900, 1, 83, 8, 22},    // HECKLER hissatsu
        {900, 1, 81, 8, 22},    // ICHI jaku
        {450, 2, 73, 6, 17},    // ICHI kyou
        {900, 2, 121, 7, 23},   // ICHI hissatsu
        {450, 1, 27, 6, 17},    // COX jaku
        {900, 6, 100, 6, 21},   // COX kyou
        {900, 1, 64, 9, 22},    // COX hissatsu
        {450, 1, 24, 6, 16},    // MICHAEL jaku
        {450, 1, 19, 6, 17},    // MICHAEL kyou
        {900, 1, 83, 8, 22},    // MICHAEL hissatsu
    };
    // Twelve characters with three moves each.
    ASSERT_EQ(std::size(rows), size_t(ROSTER_SIZE * MOVE_COUNT));
    for (int32_t row = 0; row < ROSTER_SIZE * MOVE_COUNT; ++row) {
        SCOPED_TRACE(row);
        const ATTACK_DATA& attack = AttackRow(row);
        EXPECT_EQ(attack.damage, rows[row].damage);
        EXPECT_EQ(attack.reach, rows[row].reach);
        EXPECT_EQ(attack.downTime, rows[row].downTime);
        EXPECT_EQ(attack.reaction, rows[row].reaction);
        EXPECT_EQ(attack.sound, rows[row].sound);
    }
}

TEST_F(TakeHit, LandsOnlyInsideTheRange) {
    struct Case {
        int32_t pos, lo, hi;
        bool lands;
    };
    // pos is the victim's cell and lo..hi are the struck cells, with both ends included. Negative
    // cells work the same way. With lo 3 above hi 2, cell 2 equals hi but is below lo, so it
    // misses.
    const Case cases[] = {
        {1, 1, 1, true},  {2, 1, 1, false},   {0, 1, 1, false}, {6, 1, 6, true},
        {7, 1, 6, false}, {-3, -4, -2, true}, {2, 3, 2, false}, {3, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pos << " in [" << c.lo << ", " << c.hi << "]");
        // GARCIA starts at 2250 hit points with a buffered kyou, so a landed hit shows in hp,
        // state and the cleared command.
        PLAYER victim = Fighting(CHARA_GARCIA, SIDE_2P);
        victim.pos = c.pos;
        victim.command = COMMAND_KYOU;
        victim.TakeHit(COX_KYOU, c.lo, c.hi);
        EXPECT_EQ(victim.hp, c.lands ? 2250 - 900 : 2250);
        EXPECT_EQ(victim.state, c.lands ? STATE_DOWN : STATE_IDLE);
        EXPECT_EQ(victim.command, c.lands ? COMMAND_NONE : COMMAND_KYOU);
        // A landed hit plays the row's hit sound; a miss plays nothing.
        EXPECT_EQ(PlayedSounds(), c.lands ? std::vector<int>{SE_SHOT} : std::vector<int>{});
    }
}

TEST_F(TakeHit, DamageFollowsTheVictimsHitMode) {
    struct Case {
        int32_t hitMode;
        int32_t row;
        int32_t hpAfter;
    };
    // A normal hit takes the row's damage, a counter hit takes more (450 becomes 600, 900 becomes
    // 1200), and a reeling hit takes half (450 becomes 225). GARCIA's kyou on counter empties all
    // 2250 and leaves hp at 0. A hitMode of 4 or -1 takes no damage.
    const Case cases[] = {
        {HIT_NORMAL, TAKASHI_JAKU, 2250 - 450},
        {HIT_COUNTER, TAKASHI_JAKU, 2250 - 600},
        {HIT_COUNTER, TAKASHI_HISSATSU, 2250 - 1200},
        {HIT_REELING, TAKASHI_JAKU, 2250 - 225},
        {HIT_NORMAL, GARCIA_KYOU, 2250 - 1800},
        {HIT_COUNTER, GARCIA_KYOU, 0},
        {4, GARCIA_KYOU, 2250},
        {-1, TAKASHI_JAKU, 2250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hitMode " << c.hitMode << " row " << c.row);
        PLAYER victim = Fighting(CHARA_MICHAEL, SIDE_1P);
        victim.hitMode = c.hitMode;
        // Range 0 to 0 covers the 1P victim's starting cell.
        victim.TakeHit(c.row, 0, 0);
        EXPECT_EQ(victim.hp, c.hpAfter);
        // Whatever the damage, the row's reaction state and down time apply, and the victim is
        // left reeling, so a follow-up hit does half.
        EXPECT_EQ(victim.state, AttackRow(c.row).reaction);
        EXPECT_EQ(victim.downTime, AttackRow(c.row).downTime);
        EXPECT_EQ(victim.hitMode, HIT_REELING);
    }
}

TEST_F(TakeHit, ImmuneVictimIsUntouched) {
    PLAYER victim = Fighting(CHARA_ICHI, SIDE_2P);
    Frame(victim);
    // ICHI's jaku has an immune start; for 2P the up arrow begins it.
    Frame(victim, {KEY_UP});
    ASSERT_EQ(victim.hitMode, HIT_IMMUNE);
    // Frames 1 to 9 all come before the active frame 10.
    for (int32_t t = 1; t <= 9; ++t) Frame(victim);
    victim.command = COMMAND_STEP_LEFT;
    KitTakeRecordedCalls();
    // Cell 3 is the 2P starting cell, so the hit is in range. Because the victim is immune, the
    // hit changes nothing, not even the buffered step or the move's timer.
    victim.TakeHit(GARCIA_KYOU, 3, 3);
    EXPECT_EQ(victim.hp, 1050);
    EXPECT_EQ(victim.state, STATE_JAKU);
    EXPECT_EQ(victim.stateTime, 9);
    EXPECT_EQ(victim.hitMode, HIT_IMMUNE);
    EXPECT_EQ(victim.command, COMMAND_STEP_LEFT);
    EXPECT_TRUE(PlayedSounds().empty());

    // Frame 10 announces ICHI's jaku row (9 × 3) and ends the immunity, so the next hit lands at
    // full damage.
    EXPECT_EQ(Frame(victim), 27) << "the jaku announces its own attack first";
    victim.TakeHit(TAKASHI_JAKU, 3, 3);
    EXPECT_EQ(victim.hp, 1050 - 450);
    EXPECT_EQ(victim.state, STATE_DOWN);
}

TEST_F(TakeHit, NoDamageStillKnocksDown) {
    PLAYER victim = Fighting(CHARA_TAKASHI, SIDE_1P);
    // noDamage keeps hp at 1800. Without it, this counter hit would empty hp, as GARCIA's kyou on
    // counter does to 2250 above.
    victim.noDamage = 1;
    victim.command = COMMAND_JAKU;
    victim.hitMode = HIT_COUNTER;
    victim.TakeHit(GARCIA_KYOU, 0, 0);
    EXPECT_EQ(victim.hp, 1800);
    EXPECT_EQ(victim.state, STATE_DOWN);
    EXPECT_EQ(victim.stateTime, 0);
    EXPECT_EQ(victim.downTime, 103);
    EXPECT_EQ(victim.hitMode, HIT_REELING);
    EXPECT_EQ(victim.command, COMMAND_NONE);
    // With hp unchanged, the special stays locked.
    EXPECT_EQ(victim.special, SPECIAL_LOCKED);
    EXPECT_EQ(PlayedSounds(), std::vector<int>{SE_KYOU_KICK});
}

TEST_F(TakeHit, HissatsuUnlocksAtHalfHitPoints) {
    struct Case {
        const CHARACTER* character;
        int32_t hpBefore;
        uint8_t special;
        int32_t hpAfter;
        uint8_t specialAfter;
    };
    // The special unlocks only from SPECIAL_LOCKED, and only when hp after the hit is at most half
    // the maximum and above 0. TAKASHI (1800) unlocks at 900 but not at 901, and unlocks at 1 hp
    // but not at 0. ICHI (1050), GARCIA (2250) and WANG (1350) show the same bound at 525, 1125
    // and 675.
    const Case cases[] = {
        {&CHARA_TAKASHI, 1350, SPECIAL_LOCKED, 900, SPECIAL_READY},
        {&CHARA_TAKASHI, 1351, SPECIAL_LOCKED, 901, SPECIAL_LOCKED},
        {&CHARA_TAKASHI, 1350, SPECIAL_SPENT, 900, SPECIAL_SPENT},
        {&CHARA_TAKASHI, 800, SPECIAL_READY, 350, SPECIAL_READY},
        {&CHARA_TAKASHI, 300, SPECIAL_LOCKED, 0, SPECIAL_LOCKED},
        {&CHARA_TAKASHI, 450, SPECIAL_LOCKED, 0, SPECIAL_LOCKED},
        {&CHARA_TAKASHI, 451, SPECIAL_LOCKED, 1, SPECIAL_READY},
        {&CHARA_ICHI, 975, SPECIAL_LOCKED, 525, SPECIAL_READY},
        {&CHARA_ICHI, 976, SPECIAL_LOCKED, 526, SPECIAL_LOCKED},
        {&CHARA_GARCIA, 1575, SPECIAL_LOCKED, 1125, SPECIAL_READY},
        {&CHARA_GARCIA, 1576, SPECIAL_LOCKED, 1126, SPECIAL_LOCKED},
        {&CHARA_WANG, 1125, SPECIAL_LOCKED, 675, SPECIAL_READY},
        {&CHARA_WANG, 1126, SPECIAL_LOCKED, 676, SPECIAL_LOCKED},
    };
    for (const Case& c : cases) {
        PLAYER victim = Fighting(*c.character, SIDE_1P);
        SCOPED_TRACE(::testing::Message() << victim.Name() << " at " << c.hpBefore);
        victim.hp = c.hpBefore;
        victim.special = c.special;
        // Every case takes TAKASHI's 450-damage jaku as a normal hit.
        victim.TakeHit(TAKASHI_JAKU, 0, 0);
        EXPECT_EQ(victim.hp, c.hpAfter);
        EXPECT_EQ(victim.special, c.specialAfter);
        std::vector<int> sounds = {SE_JAKU_PUNCH};
        // An unlock plays its sound ahead of the hit sound.
        if (c.special != c.specialAfter) sounds.insert(sounds.begin(), SE_FIRE);
        EXPECT_EQ(PlayedSounds(), sounds);
    }
}

TEST_F(TakeHit, SecondHitRestartsTheKnockDownAtHalfDamage) {
    PLAYER victim = Fighting(CHARA_TAKASHI, SIDE_2P);
    // TAKASHI's hissatsu row sends the 2P victim, at its starting cell 3, into
    // STATE_HISSATSU_DOWN0 and takes 900.
    victim.TakeHit(TAKASHI_HISSATSU, 3, 3);
    ASSERT_EQ(victim.state, STATE_HISSATSU_DOWN0);
    for (int32_t t = 1; t <= 40; ++t) Frame(victim);
    // Forty frames into that knock-down the victim is reeling, so the jaku takes 225, and the
    // jaku's own down time of 21 restarts from 0.
    victim.TakeHit(TAKASHI_JAKU, 3, 3);
    EXPECT_EQ(victim.state, STATE_DOWN);
    EXPECT_EQ(victim.stateTime, 0);
    EXPECT_EQ(victim.downTime, 21);
    EXPECT_EQ(victim.hp, 1800 - 900 - 225);
    // Frames 1 to 20 stay down; the 21st returns to idle.
    for (int32_t t = 1; t <= 20; ++t) Frame(victim);
    EXPECT_EQ(victim.state, STATE_DOWN);
    Frame(victim);
    EXPECT_EQ(victim.state, STATE_IDLE);
}

TEST_F(TakeHit, CutsOffAMoveButKeepsItsAnnouncedAttackAndPlace) {
    PLAYER victim = Fighting(CHARA_HECKLER, SIDE_1P);
    // D steps HECKLER from cell 0 to cell 1, with stepDelta 1.
    Frame(victim, {KEY_D});
    // An attack announced on this frame that the battle has not yet taken.
    victim.attackId = 25;
    // The hit lands on cell 1, and the knock-down leaves attackId, pos and stepDelta as they were.
    victim.TakeHit(TAKASHI_JAKU, 1, 1);
    EXPECT_EQ(victim.state, STATE_DOWN);
    EXPECT_EQ(victim.attackId, 25);
    EXPECT_EQ(victim.pos, 1);
    EXPECT_EQ(victim.stepDelta, 1);
}

TEST_F(TakeHit, KnockedOutFighterCanBeKnockedDownAgain) {
    PLAYER victim = Fighting(CHARA_TAKASHI, SIDE_1P);
    victim.hp = 300;
    // 450 damage against 300 hp stops at 0.
    victim.TakeHit(TAKASHI_JAKU, 0, 0);
    EXPECT_EQ(victim.hp, 0);
    // After the jaku's 21-frame knock-down, a fighter at 0 hp goes to STATE_KNOCKED_OUT instead of
    // idle.
    for (int32_t t = 1; t <= 21; ++t) Frame(victim);
    ASSERT_EQ(victim.state, STATE_KNOCKED_OUT);
    // A knocked-out fighter can still be knocked down. hp stays at 0, and after GARCIA's kyou down
    // time of 103 frames the fighter is knocked out again.
    victim.TakeHit(GARCIA_KYOU, 0, 0);
    EXPECT_EQ(victim.state, STATE_DOWN);
    EXPECT_EQ(victim.hp, 0);
    for (int32_t t = 1; t <= 103; ++t) Frame(victim);
    EXPECT_EQ(victim.state, STATE_KNOCKED_OUT);
}

}  // namespace
}  // namespace fighter_test
