// Pictures: PNG files (png_file.cpp) kept in a layout that draws fast, the image handles,
// and drawing plain, mirrored, tinted and subtractive into the framebuffer.
//
// Rounding: every channel written is the exact rational result of the
// formula, rounded to the nearest integer. The denominators (255, 255^2,
// 255^3) are odd, so there is never a tie to break.
//   plain:        screen = (screen*(255-a)*255 + src*tint*a) / 255^2
//   subtractive:  screen = max(0, screen - src*tint*a*parameter / 255^3)
// Fully opaque pixels at full strength reduce to src*tint/255, looked up in
// a table built once per draw. With a tint of whole channels (each 0 or
// 255, as the fighters use) at full strength the subtracted amount is
// src*a/255 in the kept channels, which SSE2 works out four pixels at a
// time as ((src*a + 128) + ((src*a + 128) >> 8)) >> 8, exact for bytes.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/core.h"
#include "platform/internal.h"
#include "platform/kit.h"
#include "platform/png_file.h"

namespace {

enum RowCoverage : uint8_t { ROW_EMPTY, ROW_OPAQUE, ROW_MIXED };

// The columns [begin, end) of a row between its first and last visible
// pixel, and where column `begin` is kept. Only these columns are kept and
// drawn: the figures are mostly transparent margin, and keeping less memory
// makes the start-up faster.
struct RowSpan {
    int begin = 0;
    int end = 0;
    size_t kept = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;         // 0x00RRGGBB, so opaque rows copy straight in
    std::vector<uint8_t> alpha;        // straight, not premultiplied
    std::vector<uint8_t> rowCoverage;  // one RowCoverage per row
    std::vector<RowSpan> rowSpans;     // one per row; rgb and alpha hold the spans one after another
    std::string path;
};

// Index = handle. Handles are not reused until KitEnd empties the table, so
// a stale handle never draws some newer picture.
std::vector<std::unique_ptr<Image>> images;

const Image* FindImage(int handle) {
    int index = handle - IMAGE_HANDLE_BASE;
    if (index < 0 || index >= static_cast<int>(images.size())) return nullptr;
    return images[index].get();
}

// The picture in the kit's layout: only the columns between each row's first
// and last visible pixel are kept.
std::unique_ptr<Image> PictureFromFile(const char* path) {
    RgbaPicture picture;
    if (!ReadPngFile(path, picture)) return nullptr;
    constexpr int RED = 0, GREEN = 1, BLUE = 2, ALPHA = 3, BYTES_PER_PIXEL = 4;

    auto image = std::make_unique<Image>();
    image->width = picture.width;
    image->height = picture.height;
    image->path = path;
    image->rowCoverage.resize(picture.height);
    image->rowSpans.resize(picture.height);
    auto pixelAt = [&](int x, int y) {
        return picture.rgba.data() + (size_t(y) * size_t(picture.width) + size_t(x)) * BYTES_PER_PIXEL;
    };
    size_t kept = 0;
    for (int y = 0; y < picture.height; ++y) {
        bool allOpaque = true;
        RowSpan span{picture.width, 0, kept};
        for (int x = 0; x < picture.width; ++x) {
            uint8_t a = pixelAt(x, y)[ALPHA];
            if (a != 0) {
                span.begin = std::min(span.begin, x);
                span.end = x + 1;
            }
            allOpaque &= a == 255;
        }
        bool anyVisible = span.end > 0;
        image->rowCoverage[y] = allOpaque ? ROW_OPAQUE : anyVisible ? ROW_MIXED : ROW_EMPTY;
        image->rowSpans[y] = anyVisible ? span : RowSpan{0, 0, kept};
        kept += size_t(image->rowSpans[y].end - image->rowSpans[y].begin);
    }
    image->rgb.resize(kept);
    image->alpha.resize(kept);
    for (int y = 0; y < picture.height; ++y) {
        const RowSpan& span = image->rowSpans[y];
        for (int x = span.begin; x < span.end; ++x) {
            const uint8_t* pixel = pixelAt(x, y);
            size_t at = span.kept + size_t(x - span.begin);
            image->rgb[at] = uint32_t(pixel[RED]) << 16 | uint32_t(pixel[GREEN]) << 8 | pixel[BLUE];
            image->alpha[at] = pixel[ALPHA];
        }
    }
    return image;
}

// One colour channel (0 red, 1 green, 2 blue) of a pixel; shift picks it out.
constexpr int CHANNEL_SHIFT[3] = {16, 8, 0};

struct BlendTables {
    uint8_t tinted[3][256];  // src*tint/255, rounded
    // Set when every tint channel is 0 or 255 and the blend is at full
    // strength: a pixel then subtracts src*a/255 in the channels of channelMask.
    bool wholeChannels;
    uint32_t channelMask;
};

void BuildTables(BlendTables& tables) {
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) tables.tinted[c][v] = uint8_t((v * drawState.tint[c] + 127) / 255);
    tables.wholeChannels = drawState.blendParameter == 255;
    tables.channelMask = 0;
    for (int c = 0; c < 3; ++c) {
        tables.wholeChannels &= drawState.tint[c] == 0 || drawState.tint[c] == 255;
        if (drawState.tint[c] == 255) tables.channelMask |= 0xFFu << CHANNEL_SHIFT[c];
    }
}

uint32_t PlainPixel(uint32_t screen, uint32_t src, uint32_t a, const BlendTables& tables) {
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        uint32_t s = (src >> CHANNEL_SHIFT[c]) & 0xFF;
        uint32_t value = tables.tinted[c][s];
        if (a != 255) {
            uint32_t d = (screen >> CHANNEL_SHIFT[c]) & 0xFF;
            value = (d * (255 - a) * 255 + s * uint32_t(drawState.tint[c]) * a + 32512) / 65025;
        }
        out |= value << CHANNEL_SHIFT[c];
    }
    return out;
}

uint32_t SubtractPixel(uint32_t screen, uint32_t src, uint32_t a, const BlendTables& tables) {
    uint32_t strength = uint32_t(drawState.blendParameter);
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        uint32_t s = (src >> CHANNEL_SHIFT[c]) & 0xFF;
        uint32_t amount = tables.tinted[c][s];
        if (a != 255 || strength != 255)
            amount = uint32_t((uint64_t(s) * uint32_t(drawState.tint[c]) * a * strength + 8290687) / 16581375);
        int d = int((screen >> CHANNEL_SHIFT[c]) & 0xFF) - int(amount);
        out |= uint32_t(std::max(d, 0)) << CHANNEL_SHIFT[c];
    }
    return out;
}

// Subtractive drawing of one row; four pixels at a time under a tint of
// whole channels, SubtractPixel for the rest (the same results).
void SubtractRow(uint32_t* screen, const uint32_t* rgb, const uint8_t* alpha, int count, int step,
                 const BlendTables& tables) {
    int i = 0;
#if defined(__SSE2__)
    if (tables.wholeChannels) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(128);
        const __m128i mask = _mm_set1_epi32(int(tables.channelMask));
        for (; i + 4 <= count; i += 4) {
            // The four source pixels of screen[i..i+3], lowest address first.
            const int first = step > 0 ? i : -i - 3;
            uint32_t alphas;
            std::memcpy(&alphas, alpha + first, sizeof alphas);
            if (alphas == 0) continue;
            __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + first));
            if (step < 0) {
                src = _mm_shuffle_epi32(src, _MM_SHUFFLE(0, 1, 2, 3));
                alphas = alphas >> 24 | (alphas >> 8 & 0xFF00) | (alphas << 8 & 0xFF0000) | alphas << 24;
            }
            // Each pixel's alpha in all four of its bytes.
            __m128i a = _mm_cvtsi32_si128(int(alphas));
            a = _mm_unpacklo_epi8(a, a);
            a = _mm_unpacklo_epi16(a, a);
            __m128i low =
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(a, zero)), half);
            __m128i high =
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(a, zero)), half);
            low = _mm_srli_epi16(_mm_add_epi16(low, _mm_srli_epi16(low, 8)), 8);
            high = _mm_srli_epi16(_mm_add_epi16(high, _mm_srli_epi16(high, 8)), 8);
            __m128i amount = _mm_and_si128(_mm_packus_epi16(low, high), mask);
            __m128i* out = reinterpret_cast<__m128i*>(screen + i);
            _mm_storeu_si128(out, _mm_subs_epu8(_mm_loadu_si128(out), amount));
        }
    }
#endif
    for (; i < count; ++i)
        if (alpha[i * step] != 0) screen[i] = SubtractPixel(screen[i], rgb[i * step], alpha[i * step], tables);
}

template <uint32_t (*Blend)(uint32_t, uint32_t, uint32_t, const BlendTables&)>
void BlendRow(uint32_t* screen, const uint32_t* rgb, const uint8_t* alpha, int count, int step,
              const BlendTables& tables) {
    for (int i = 0; i < count; ++i, rgb += step, alpha += step) {
        if (*alpha == 0) continue;
        screen[i] = Blend(screen[i], *rgb, *alpha, tables);
    }
}

// Untinted plain drawing: opaque pixels copy, only partly transparent ones blend.
void CopyRow(uint32_t* screen, const uint32_t* rgb, const uint8_t* alpha, int count, int step,
             const BlendTables& tables) {
    for (int i = 0; i < count; ++i, rgb += step, alpha += step) {
        if (*alpha == 255)
            screen[i] = *rgb;
        else if (*alpha != 0)
            screen[i] = PlainPixel(screen[i], *rgb, *alpha, tables);
    }
}

void DrawPicture(int x, int y, const Image& image, bool mirrored) {
    int left = std::max(x, 0), right = std::min(x + image.width, FB_WIDTH);
    int top = std::max(y, 0), bottom = std::min(y + image.height, FB_HEIGHT);
    if (left >= right || top >= bottom) return;

    BlendTables tables;
    BuildTables(tables);
    bool untinted = drawState.tint[0] == 255 && drawState.tint[1] == 255 && drawState.tint[2] == 255;
    bool subtract = drawState.blendMode == KIT_BLEND_SUBTRACT;
    auto rowDrawer = subtract ? SubtractRow : untinted ? CopyRow : BlendRow<PlainPixel>;

    // The picture's columns that land on the screen: [x + width - right,
    // x + width - left) when mirrored, since column c then lands on x + width - 1 - c.
    int shownBegin = mirrored ? x + image.width - right : left - x;
    int shownEnd = mirrored ? x + image.width - left : right - x;
    int step = mirrored ? -1 : 1;
    for (int screenY = top; screenY < bottom; ++screenY) {
        int row = screenY - y;
        RowCoverage coverage = RowCoverage(image.rowCoverage[row]);
        if (coverage == ROW_EMPTY) continue;
        const RowSpan& span = image.rowSpans[row];
        int begin = std::max(shownBegin, span.begin);
        int end = std::min(shownEnd, span.end);
        if (begin >= end) continue;
        int count = end - begin;
        int screenX = mirrored ? x + image.width - end : x + begin;
        int firstColumn = mirrored ? end - 1 : begin;
        uint32_t* screen = framebuffer + screenY * FB_WIDTH + screenX;
        size_t first = span.kept + size_t(firstColumn - span.begin);
        if (coverage == ROW_OPAQUE && !mirrored && untinted && !subtract) {
            std::memcpy(screen, &image.rgb[first], count * sizeof(uint32_t));
            continue;
        }
        rowDrawer(screen, &image.rgb[first], &image.alpha[first], count, step, tables);
    }
}

int DrawImageCall(const char* op, int x, int y, int handle, int transparent, bool mirrored) {
    const Image* image = FindImage(handle);
    if (KitRecordingDrawCalls()) KitRecordCall(op, {x, y, handle, transparent}, image ? image->path : std::string());
    if (!image) return -1;
    DrawPicture(x, y, *image, mirrored);
    return 0;
}

}  // namespace

// Called by the image bank and the backgrounds at start-up, once per picture.
// Out of memory, the picture is left out like any other that fails.
int KitLoadImage(const char* path, int /*flags*/) {
    if (!path || images.size() >= size_t(HANDLE_RANGE)) return -1;
    try {
        std::unique_ptr<Image> image = PictureFromFile(path);
        if (!image) return -1;
        images.push_back(std::move(image));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return IMAGE_HANDLE_BASE + int(images.size()) - 1;
}

// Called by the fighters, the select and the battle screen. Pictures always
// keep their transparency; the game always asks for it.
int KitDrawImage(int x, int y, int handle, int transparent) {
    return DrawImageCall("DrawImage", x, y, handle, transparent, false);
}

int KitDrawImageMirrored(int x, int y, int handle, int transparent) {
    return DrawImageCall("DrawImageMirrored", x, y, handle, transparent, true);
}

bool ReleaseImageHandle(int handle) {
    if (!FindImage(handle)) return false;
    images[handle - IMAGE_HANDLE_BASE].reset();
    return true;
}

void ReleaseAllImages() { images.clear(); }
