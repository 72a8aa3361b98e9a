// File listing and the message box without a window.
#include "fixtures.h"

#include <filesystem>

#include "platform/headless.h"
#include "platform/kit.h"
#include "platform/system.h"

namespace {

using Strings = std::vector<std::string>;

// The listing keeps only regular files, so the folder and the symbolic link that end in .mp3 stay
// out, and the match is case-sensitive, so a.MP3 misses *.mp3. The star also matches nothing,
// taking in ".mp3". Byte order puts '.' (0x2E) before 'B' (0x42), '_' (0x5F) and the lower-case
// names.
TEST(ListFiles, MatchesWildcardsOnRegularFilesSortedByByteValue) {
    TempFolder scratch;
    for (const char* name : {"b.mp3", "a.mp3", "B.mp3", "_x.mp3", "a.MP3", "a.mp3.ogg", "ab.ogg", "c.ogg", ".mp3"})
        WriteBytes(scratch / name, "x");
    std::filesystem::create_directories(scratch.path() / "folder.mp3");
    std::filesystem::create_symlink(scratch.path() / "folder.mp3", scratch.path() / "link.mp3");
    std::string folder = scratch.path().string();

    EXPECT_EQ(KitListFiles((folder + "/*.mp3").c_str()), (Strings{".mp3", "B.mp3", "_x.mp3", "a.mp3", "b.mp3"}));
    EXPECT_EQ(KitListFiles((folder + "/?.ogg").c_str()), (Strings{"c.ogg"}));
    EXPECT_EQ(KitListFiles((folder + "/a*").c_str()), (Strings{"a.MP3", "a.mp3", "a.mp3.ogg", "ab.ogg"}));
    // A pattern with no match and a folder that does not exist both give an empty list rather than
    // an error.
    EXPECT_EQ(KitListFiles((folder + "/*.wav").c_str()), Strings{});
    EXPECT_EQ(KitListFiles((folder + "/missing/*.mp3").c_str()), Strings{});
}

TEST(ListFiles, PatternWithoutFolderLooksInTheWorkingFolder) {
    TempFolder scratch;
    WriteBytes(scratch / "here.ogg", "x");
    Strings found;
    {
        // The listing runs while inScratch lives, with a pattern that names no folder.
        const WorkingFolder inScratch(scratch.path());
        found = KitListFiles("*.ogg");
    }
    EXPECT_EQ(found, (Strings{"here.ogg"}));
}

TEST(MessageBox, HeadlessWritesTheTextAsOneLineOnStderr) {
    KitUseHeadless();
    ASSERT_EQ(KitInit(), 0);
    testing::internal::CaptureStderr();
    // Only the first argument and a newline reach stderr; the empty second one adds nothing to the
    // line.
    KitMessageBox("remove failure", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "remove failure\n");
    KitEnd();
}

}  // namespace
