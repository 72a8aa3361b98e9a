// Writing and reading baked glyph files (see baked_glyphs.h).
#include "platform/baked_glyphs.h"

namespace {

constexpr char MAGIC[] = "DRUMASH GLYPHS 1\n";
// The length leaves out the array's closing NUL, so only the visible header characters and the
// newline are written and compared.
constexpr size_t MAGIC_BYTES = sizeof MAGIC - 1;
// The highest Unicode code point; ReadGlyph refuses any code point above it.
constexpr uint32_t LAST_CODE_POINT = 0x10FFFF;
// Far beyond any glyph of a font the game draws (80 pixels tall), small
// enough that a damaged file can never ask for much memory.
constexpr int32_t MAX_GLYPH_SIDE = 1024;
constexpr int32_t MAX_FONT_SIZE = 1024;

// Writes the lowest byte first, so 0x01020304 becomes the bytes 04 03 02 01.
void PutWord(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char(value >> shift));
}

// Any nonzero body byte counts as a set pixel. For example, a 3x3 glyph has 9 bits and takes 2
// bytes, and its last pixel lands in bit 0x80 of the second byte.
void PutMask(std::string& out, const GlyphMask& glyph) {
    const size_t bits = size_t(glyph.width) * size_t(glyph.height);
    std::string bytes((bits + 7) / 8, '\0');
    for (size_t i = 0; i < bits; ++i)
        if (glyph.body[i]) bytes[i / 8] = char(uint8_t(bytes[i / 8]) | (0x80 >> (i % 8)));
    out += bytes;
}

// Reads the bytes from the front. Each read checks what is left before it moves at_, so a short or
// cut-off file makes the read return false rather than read past the end.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    bool Word(uint32_t& value) {
        if (bytes_.size() - at_ < 4) return false;
        value = 0;
        // Builds the value from the highest byte down, which mirrors PutWord's little-endian
        // order.
        for (int i = 3; i >= 0; --i) value = value << 8 | uint8_t(bytes_[at_ + size_t(i)]);
        at_ += 4;
        return true;
    }
    bool Signed(int32_t& value) {
        uint32_t word;
        if (!Word(word)) return false;
        // Words above 0x7FFFFFFF become negative here. This undoes the uint32_t cast that
        // SerializeBakedFaces applies to a negative left or top.
        value = int32_t(word);
        return true;
    }
    bool Bytes(size_t count, std::string& value) {
        // The count is compared with the bytes left rather than added to at_, so a huge family
        // length read from the file cannot overflow the check.
        if (bytes_.size() - at_ < count) return false;
        value = bytes_.substr(at_, count);
        at_ += count;
        return true;
    }
    bool Mask(GlyphMask& glyph) {
        const size_t bits = size_t(glyph.width) * size_t(glyph.height);
        std::string packed;
        if (!Bytes((bits + 7) / 8, packed)) return false;
        glyph.body.assign(bits, 0);
        for (size_t i = 0; i < bits; ++i) glyph.body[i] = (uint8_t(packed[i / 8]) >> (7 - i % 8)) & 1;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    // A reference, so the string must outlive the Reader; in ParseBakedFaces it is the caller's
    // bytes.
    const std::string& bytes_;
    size_t at_ = 0;
};

bool ReadGlyph(Reader& in, uint32_t& codepoint, GlyphMask& glyph) {
    if (!in.Word(codepoint) || codepoint > LAST_CODE_POINT) return false;
    if (!in.Signed(glyph.left) || !in.Signed(glyph.top) || !in.Signed(glyph.width) || !in.Signed(glyph.height) ||
        !in.Signed(glyph.advance))
        return false;
    // The sides are bounded before Mask sizes its buffer, so one glyph holds at most 1024x1024
    // bits, which is 128 KiB packed.
    if (glyph.width < 0 || glyph.height < 0 || glyph.width > MAX_GLYPH_SIDE || glyph.height > MAX_GLYPH_SIDE)
        return false;
    return in.Mask(glyph);
}

bool ReadFace(Reader& in, BakedFace& face) {
    uint32_t familyLength, size, italic, count;
    if (!in.Word(familyLength) || !in.Bytes(familyLength, face.request.family)) return false;
    if (!in.Word(size) || size < 1 || size > uint32_t(MAX_FONT_SIZE)) return false;
    if (!in.Word(italic) || italic > 1 || !in.Word(count)) return false;
    face.request.size = int(size);
    face.request.italic = italic == 1;
    uint32_t previous = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t codepoint;
        GlyphMask glyph;
        // Code points must rise strictly, so a duplicate is refused. This matches the map order
        // that SerializeBakedFaces writes.
        if (!ReadGlyph(in, codepoint, glyph) || (i > 0 && codepoint <= previous)) return false;
        previous = codepoint;
        face.glyphs.emplace(codepoint, std::move(glyph));
    }
    return true;
}

}  // namespace

std::string SerializeBakedFaces(const std::vector<BakedFace>& faces) {
    std::string out(MAGIC, MAGIC_BYTES);
    PutWord(out, uint32_t(faces.size()));
    for (const BakedFace& face : faces) {
        PutWord(out, uint32_t(face.request.family.size()));
        out += face.request.family;
        PutWord(out, uint32_t(face.request.size));
        PutWord(out, face.request.italic ? 1 : 0);
        PutWord(out, uint32_t(face.glyphs.size()));
        for (const auto& [codepoint, glyph] : face.glyphs) {
            PutWord(out, codepoint);
            for (int value : {glyph.left, glyph.top, glyph.width, glyph.height, glyph.advance})
                PutWord(out, uint32_t(value));
            PutMask(out, glyph);
        }
    }
    return out;
}

bool ParseBakedFaces(const std::string& bytes, std::vector<BakedFace>& faces) {
    faces.clear();
    // A file shorter than the header compares as a shorter string and fails here.
    if (bytes.compare(0, MAGIC_BYTES, MAGIC) != 0) return false;
    Reader in(bytes);
    std::string magic;
    uint32_t count;
    if (!in.Bytes(MAGIC_BYTES, magic) || !in.Word(count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        BakedFace face;
        // A bad face stops the loop; the count check below then refuses the whole file.
        if (!ReadFace(in, face)) break;
        faces.push_back(std::move(face));
    }
    // Trailing bytes after the last face also make the file refused, and faces is always left
    // empty on failure.
    if (faces.size() == count && in.AtEnd()) return true;
    faces.clear();
    return false;
}
