// Laid out like the select's texts: a heading high on the white field, the
// lines under it, the footer near the bottom band.
#include "online/screen.h"

#include "app/pass.h"
#include "assets/fonts.h"
#include "platform/kit.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int LEFT = 60;
constexpr int HEADING_Y = 150;
constexpr int LINES_Y = 240;
constexpr int LINE_STEP = 32;
constexpr int FOOTER_Y = 470;
// Hidden for the first 30 frames of every 90, as the title's words are.
constexpr uint32_t BLINK_FRAMES = 30;
constexpr uint32_t BLINK_PERIODS = 3;

}  // namespace

void DrawStatusScreen(const STATUS_SCREEN& screen, uint32_t tick) {
    PaintGround();
    if ((tick / BLINK_FRAMES) % BLINK_PERIODS != 0)
        KitDrawText(LEFT, HEADING_Y, screen.headingColour, font40, "%s", screen.heading.c_str());
    int y = LINES_Y;
    for (const std::string& line : screen.lines) {
        KitDrawText(LEFT, y, WHITE, font20, "%s", line.c_str());
        y += LINE_STEP;
    }
    KitDrawText(LEFT, FOOTER_Y, WHITE, font20, "%s", screen.footer.c_str());
}
