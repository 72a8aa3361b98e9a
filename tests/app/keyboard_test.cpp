// Key edges and the snapshot that feeds them.
#include <gtest/gtest.h>

#include <cstring>

#include "app/keyboard.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

TEST(Keyboard, EdgeCombinesThisAndThePreviousSnapshot) {
    struct Case {
        uint8_t prev, now;
        int expected;
    };
    const Case cases[] = {
        {0, 0, EDGE_NONE},
        {0, 1, EDGE_PRESSED},
        {1, 0, EDGE_RELEASED},
        {1, 1, EDGE_HELD},
    };
    for (const Case& c : cases) {
        std::memset(keyNow, 0, sizeof keyNow);
        std::memset(keyPrev, 0, sizeof keyPrev);
        keyPrev[KEY_DOWN] = c.prev;
        keyNow[KEY_DOWN] = c.now;
        EXPECT_EQ(KeyEdge(KEY_DOWN), c.expected) << "prev " << int(c.prev) << " now " << int(c.now);
        EXPECT_EQ(KeyEdge(KEY_UP), EDGE_NONE);
    }
}

TEST(Keyboard, SnapshotKeepsThePreviousFrame) {
    std::memset(keyNow, 0, sizeof keyNow);
    std::memset(keyPrev, 0, sizeof keyPrev);
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    // W is down in snapshots 1 and 2, S only in snapshot 2; a key that goes
    // down and up between two snapshots is never seen.
    int snapshot = 0;
    KitSetKeySource([&snapshot](uint8_t keys[256]) {
        ++snapshot;
        if (snapshot <= 2) keys[KEY_W] = 1;
        if (snapshot == 2) keys[KEY_S] = 1;
    });
    const int expectedW[] = {EDGE_PRESSED, EDGE_HELD, EDGE_RELEASED, EDGE_NONE};
    const int expectedS[] = {EDGE_NONE, EDGE_PRESSED, EDGE_RELEASED, EDGE_NONE};
    for (int i = 0; i < 4; ++i) {
        TakeKeyboardSnapshot();
        EXPECT_EQ(KeyEdge(KEY_W), expectedW[i]) << "snapshot " << i + 1;
        EXPECT_EQ(KeyEdge(KEY_S), expectedS[i]) << "snapshot " << i + 1;
    }
    KitSetKeySource({});
    KitEnd();
}

}  // namespace
