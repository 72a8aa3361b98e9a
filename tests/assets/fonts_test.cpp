// The font file's registration and removal report their failure and go on.
#include <string>

#include "assets/fonts.h"
#include "kit_fixture.h"

namespace {

using Fonts = HeadlessInEmptyFolder;

TEST_F(Fonts, MissingFontFileIsReportedAtRegistrationAndRemoval) {
    testing::internal::CaptureStderr();
    RegisterFontFile();
    const std::string registration = testing::internal::GetCapturedStderr();
    // Registration with no font file in the folder writes its failure message to standard error.
    EXPECT_NE(registration.find("フォント読込失敗"), std::string::npos) << registration;

    LoadFonts();

    testing::internal::CaptureStderr();
    UnregisterFontFile();
    const std::string removal = testing::internal::GetCapturedStderr();
    EXPECT_NE(removal.find("remove failure"), std::string::npos) << removal;
    // Removal reports its own failure without repeating the registration's message.
    EXPECT_EQ(removal.find("フォント読込失敗"), std::string::npos) << removal;
}

}  // namespace
