// Key edges and the snapshot that feeds them.
#include <gtest/gtest.h>

#include "app/keyboard.h"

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
        KEYBOARD keys{};
        keys.keyPrev[KEY_DOWN] = c.prev;
        keys.keyNow[KEY_DOWN] = c.now;
        EXPECT_EQ(KeyEdge(keys, KEY_DOWN), c.expected) << "prev " << int(c.prev) << " now " << int(c.now);
        EXPECT_EQ(KeyEdge(keys, KEY_UP), EDGE_NONE);
    }
}

// W is down in snapshots 1 and 2, S only in snapshot 2; a key that goes
// down and up between two snapshots is never seen.
TEST(Keyboard, SnapshotKeepsThePreviousFrame) {
    KEYBOARD keys{};
    const int expectedW[] = {EDGE_PRESSED, EDGE_HELD, EDGE_RELEASED, EDGE_NONE};
    const int expectedS[] = {EDGE_NONE, EDGE_PRESSED, EDGE_RELEASED, EDGE_NONE};
    for (int snapshot = 1; snapshot <= 4; ++snapshot) {
        uint8_t down[KEY_CODES] = {};
        down[KEY_W] = snapshot <= 2;
        down[KEY_S] = snapshot == 2;
        TakeKeyboardSnapshot(keys, down);
        EXPECT_EQ(KeyEdge(keys, KEY_W), expectedW[snapshot - 1]) << "snapshot " << snapshot;
        EXPECT_EQ(KeyEdge(keys, KEY_S), expectedS[snapshot - 1]) << "snapshot " << snapshot;
    }
}

}  // namespace
