// The title: blinking texts and the hand-over to the select.
#include "scenes/title.h"
#include "tests/scenes/scene_fixture.h"

namespace {

// Drawn returns only the kit calls of one DrawTitle.
class TitleTest : public SceneTest {
protected:
    std::vector<KitCall> Drawn() {
        return RecordCalls([&] { DrawTitle(game); });
    }
};

// The four texts appear or vanish together, never some of them.
TEST_F(TitleTest, TextsAreHiddenForTheFirst30FramesOfEvery90) {
    const std::vector<KitCall> texts = {
        KitCall{"DrawText", {230, 225, 0xFFB0B0, FAKE_FONT40}, "ZORVAN"},
        KitCall{"DrawText", {230, 275, 0xFFFFFF, FAKE_FONT40}, "PELTIK"},
        KitCall{"DrawText", {230, 325, 0xFFFFFF, FAKE_FONT40}, "DRUMASH"},
        KitCall{"DrawText", {500, 450, 0xFFFFFF, FAKE_FONT20}, "Version2.21"},
    };
    struct Case {
        uint32_t frame;
        bool shown;
    };
    // Frames 0 to 29 and 90 to 119 are hidden, and 30 to 89 and 120 shown: a period of 90 frames
    // whose first 30 are dark.
    const Case cases[] = {{0, false}, {29, false}, {30, true},   {59, true}, {60, true},
                          {89, true}, {90, false}, {119, false}, {120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        game.frameCount = c.frame;
        EXPECT_EQ(Drawn(), c.shown ? texts : std::vector<KitCall>{});
    }
}

// Whether W, UP or both go down, the hand-over plays exactly one decide effect and starts track 0
// once.
TEST_F(TitleTest, WOrUpHandsOverOnceEvenWhenBothArePressed) {
    for (std::initializer_list<int> keys : {std::initializer_list<int>{KEY_W}, {KEY_UP}, {KEY_W, KEY_UP}}) {
        game.scene = SCENE_TITLE;
        // Starts from a stage-phase record with both players decided, to show which parts the
        // hand-over resets and which it keeps.
        game.select = SELECT_MENU_RECORD{SELECT_PHASE_STAGE, 2, 11, 1, 1, 3};
        // Clears the keyboard, so that keys held by the previous round do not stop this press from
        // counting as fresh.
        game.keys = KEYBOARD{};
        KitTakeRecordedCalls();
        HoldKeys(keys);
        UpdateTitle(game);
        EXPECT_EQ(game.scene, SCENE_SELECT);
        EXPECT_EQ(KitTakeRecordedCalls(), (std::vector<KitCall>{
                                              KitCall{"PlaySound", {FAKE_SOUND + SE_DECIDE, 1, 1}, ""},
                                              KitCall{"PlaySound", {FAKE_BGM, 3, 1}, ""},
                                          }));
        // The decisions start over; the cursors keep the last visit's choices.
        EXPECT_EQ(game.select.phase, SELECT_PHASE_CHARA);
        EXPECT_EQ(game.select.decided1P, 0);
        EXPECT_EQ(game.select.decided2P, 0);
        EXPECT_EQ(game.select.cursor1P, 2);
        EXPECT_EQ(game.select.cursor2P, 11);
        EXPECT_EQ(game.select.stageCursor, 3);
    }
}

// With no music loaded, the hand-over still happens, but no music start is recorded.
TEST_F(TitleTest, WithoutMusicOnlyTheDecideSoundPlays) {
    bgmCount = 0;
    HoldKeys({KEY_UP});
    UpdateTitle(game);
    EXPECT_EQ(game.scene, SCENE_SELECT);
    EXPECT_EQ(KitTakeRecordedCalls(), std::vector<KitCall>{(KitCall{"PlaySound", {FAKE_SOUND + SE_DECIDE, 1, 1}, ""})});
}

// In the first pass every other key is a fresh press and is ignored. In the second pass W and UP
// are already down before the snapshot, so they count as held, and held keys do not hand over.
TEST_F(TitleTest, OtherKeysAndHeldKeysDoNothing) {
    const std::initializer_list<int> others = {KEY_R, KEY_A, KEY_D, KEY_S, KEY_LEFT, KEY_RIGHT, KEY_DOWN};
    HoldKeys(others);
    UpdateTitle(game);
    game.keys.keyNow[KEY_W] = game.keys.keyNow[KEY_UP] = 1;  // held since the frame before
    HoldKeys({KEY_W, KEY_UP});
    UpdateTitle(game);
    EXPECT_EQ(game.scene, SCENE_TITLE);
    EXPECT_TRUE(KitTakeRecordedCalls().empty());
}

}  // namespace
