#pragma once
// The kit: everything the game asks of the machine. Only platform/ implements
// it; the game includes this header and nothing of SDL. Handles are 32-bit
// signed integers of 0 or more; -1 means "no handle" and every operation
// given -1 does nothing. Colours are 0xRRGGBB. Arguments said to be ignored
// are kept so the game's calls read as they always have; they change nothing.
#include <cstdint>

// Window and main loop (called by the application shell).
int KitSetLogOutput(int on);  // `on` ignored: the kit never writes a log file
// Only 800x600 at depth 32 is accepted (0), anything else gives -1.
// refreshHz is ignored: frames follow the display's vertical blank.
int KitSetGraphMode(int width, int height, int depth, int refreshHz);
int KitSetWindowed(int windowed);          // before KitInit; default is full screen
int KitSetWindowTitle(const char* title);  // before KitInit
int KitInit();                             // 0, or -1 with one line on stderr
int KitEnd();                              // releases everything still held
int KitSetRunInBackground(int on);
int KitSetDrawTargetBack();
int KitProcessMessages();                 // -1 once the window closed or quit was asked
int KitFlip();                            // presents the framebuffer
int KitNowMs();                           // 31-bit millisecond clock, wraps to 0
int KitWaitMs(int ms);                    // busy wait
int KitGetKeyboard(uint8_t buffer[256]);  // 1 per key down, indexed by DirectInput scan code

// Drawing into the 800x600 framebuffer.
enum : int { KIT_BLEND_PLAIN = 0, KIT_BLEND_SUBTRACT = 3 };  // KitSetBlend modes
constexpr int KIT_BLEND_FULL = 255;                          // KitSetBlend parameter: full strength
constexpr int KIT_TRANSPARENT = 1;                           // KitDrawImage: transparent pixels leave the screen
constexpr int KIT_FILLED = 1;                                // KitFillBox: a solid box
constexpr int KIT_OUTLINE = 0;                               // KitFillBox: its one-pixel outline
int KitFillBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled);
int KitLoadImage(const char* path, int flags);  // PNG; -1 on any failure. flags ignored
// `transparent` is recorded but ignored: pictures always keep their transparency.
int KitDrawImage(int x, int y, int handle, int transparent);
int KitDrawImageMirrored(int x, int y, int handle, int transparent);
int KitSetBlend(int mode, int parameter);  // 0 plain, 3 subtractive
int KitSetTint(int r, int g, int b);
// thickness, charset and reuse are ignored: every font is a new handle of
// the face as it is, and an unknown face draws in the kit's own pixel font.
int KitCreateFont(const char* face, int size, int thickness, int fontType, int charset, int edgeSize, int italic,
                  int reuse);
int KitDrawText(int x, int y, uint32_t colour, int font, const char* format, ...) __attribute__((format(printf, 5, 6)));
// `vertical` is recorded but ignored: text always runs left to right.
int KitDrawString(int x, int y, const char* text, uint32_t colour, int font, uint32_t edgeColour, int vertical);

// Sound.
int KitSetSoundLoadMode(int mode);                           // 0 decoded into memory, 3 streamed
int KitLoadSound(const char* path, int buffers, int reuse);  // reuse ignored: always a new handle
int KitSetSoundVolume(int volume, int handle);               // 0..255, 10*log10(v/255) dB
// playType 1 once, 3 looped. fromTop is recorded but ignored: every play starts from the top.
int KitPlaySound(int handle, int playType, int fromTop);
int KitStopSound(int handle);

// Any handle kind.
int KitDeleteHandle(int handle, int flags);  // flags ignored
