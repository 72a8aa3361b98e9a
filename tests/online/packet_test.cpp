// Messages read back as written, and every malformed one is refused whole.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "online/packet.h"

namespace {

// Writes into a buffer of the largest message size and keeps only the bytes written.
std::vector<uint8_t> Bytes(const PACKET& packet) {
    uint8_t buffer[NET_MAX_MESSAGE];
    const size_t size = WritePacket(packet, buffer);
    return std::vector<uint8_t>(buffer, buffer + size);
}

// Throws away the reported version; tests that need it call ReadPacket directly.
PACKET_READ Read(const std::vector<uint8_t>& bytes, PACKET& packet) {
    uint8_t version = 0;
    return ReadPacket(bytes.data(), bytes.size(), packet, version);
}

// Fills every INPUTS field and all MAX_PADS pads, so a round trip checks the longest inputs
// message; the pads cycle through 0 to PAD_ALL.
PACKET FullInputs() {
    PACKET packet{};
    packet.kind = PACKET_INPUTS;
    packet.inputs = INPUTS{123456, -5, 77, 89, 0x0123456789ABCDEFull, {}};
    packet.inputs.run.first = 1000;
    packet.inputs.run.count = MAX_PADS;
    for (int i = 0; i < MAX_PADS; ++i) packet.inputs.run.pads[i] = static_cast<PAD>(i % (PAD_ALL + 1));
    return packet;
}

// One packet per kind, with values near the top of their ranges, such as the all-ones checksum in
// the desync.
std::vector<PACKET> OneOfEachKind() {
    std::vector<PACKET> packets(5);
    packets[0].kind = PACKET_HELLO;
    packets[0].hello = HELLO{SIDE_JOIN, 0xDEADBEEF, {7, 0x1122334455667788ull, 0x99AABBCCDDEEFF00ull}};
    packets[1].kind = PACKET_REFUSE;
    packets[1].refuse = REFUSE_MUSIC;
    packets[2] = FullInputs();
    packets[3].kind = PACKET_QUIT;
    // The run covers passes 500 to 502, so its pads reach the end at 503; the same quit with end
    // 504 is refused below.
    packets[3].quit.end = 503;
    packets[3].quit.run.first = 500;
    packets[3].quit.run.count = 3;
    packets[3].quit.run.pads[1] = PAD_BACK;
    packets[4].kind = PACKET_DESYNC;
    packets[4].desync = DESYNC{599, 1, 0xFFFFFFFFFFFFFFFFull};
    return packets;
}

TEST(Packets, EveryKindReadsBackAsWritten) {
    for (const PACKET& packet : OneOfEachKind()) {
        const std::vector<uint8_t> bytes = Bytes(packet);
        PACKET read;
        ASSERT_EQ(Read(bytes, read), READ_OK) << int(packet.kind);
        // Compares the rewritten bytes rather than the structures, so any field the reader dropped
        // or changed shows up.
        EXPECT_EQ(Bytes(read), bytes) << int(packet.kind);
    }
    PACKET read;
    ASSERT_EQ(Read(Bytes(FullInputs()), read), READ_OK);
    EXPECT_EQ(read.inputs.advantage, -5);
    EXPECT_EQ(read.inputs.checksum, 0x0123456789ABCDEFull);
    EXPECT_EQ(read.inputs.run.pads[MAX_PADS - 1], (MAX_PADS - 1) % (PAD_ALL + 1));
}

TEST(Packets, MalformedMessagesAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<uint8_t> inputs = Bytes(FullInputs());
    auto changed = [](std::vector<uint8_t> bytes, size_t at, uint8_t value) {
        bytes.at(at) = value;
        return bytes;
    };
    constexpr size_t COUNT_AT = 29;  // after the header and the INPUTS fields before the run's count
    PACKET quit = OneOfEachKind()[3];
    quit.quit.end = 504;  // the pads stop at 503
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", {'Z', 'P', PROTOCOL_VERSION}},
        {"wrong magic", changed(inputs, 0, 'X')},
        {"unknown kind", changed(inputs, 3, 0)},
        {"kind past the last", changed(inputs, 3, PACKET_DESYNC + 1)},
        {"one byte short", std::vector<uint8_t>(inputs.begin(), inputs.end() - 1)},
        {"one byte too many",
         [&] {
             std::vector<uint8_t> b = inputs;
             b.push_back(0);
             return b;
         }()},
        {"a count past the pads there", changed(inputs, COUNT_AT, MAX_PADS - 1)},
        {"a count past the most allowed", changed(inputs, COUNT_AT, MAX_PADS + 1)},
        {"a pad with a bit of no role", changed(inputs, inputs.size() - 1, PAD_ALL + 1)},
        {"a side that is neither", changed(Bytes(OneOfEachKind()[0]), 4, 2)},
        {"a refusal for no reason", changed(Bytes(OneOfEachKind()[1]), 4, 0)},
        {"a refusal for an unknown reason", changed(Bytes(OneOfEachKind()[1]), 4, REFUSE_LAST + 1)},
        {"a quit whose pads stop short of its end", Bytes(quit)},
        {"pads past the last pass number",
         [&] {
             std::vector<uint8_t> b = inputs;
             // The four bytes before the count are set to all ones, so the run's pads would go
             // past the last pass number.
             for (size_t i = COUNT_AT - 4; i < COUNT_AT; ++i) b[i] = 0xFF;
             return b;
         }()},
        {"longer than any message", std::vector<uint8_t>(NET_MAX_MESSAGE + 1, 'Z')},
    };
    for (const Case& c : cases) {
        PACKET packet;
        // Each case must give READ_BAD, not merely something other than READ_OK.
        EXPECT_EQ(Read(c.bytes, packet), READ_BAD) << c.what;
    }
}

TEST(Packets, AnotherProtocolVersionIsToldApartAndNamed) {
    std::vector<uint8_t> hello = Bytes(OneOfEachKind()[0]);
    hello[2] = PROTOCOL_VERSION + 1;
    hello.resize(6);  // whatever follows in that version is not read
    PACKET packet;
    uint8_t version = 0;
    EXPECT_EQ(ReadPacket(hello.data(), hello.size(), packet, version), READ_OTHER_VERSION);
    // The reader also names the version it saw, so a caller can report it.
    EXPECT_EQ(version, PROTOCOL_VERSION + 1);
}

// Random bytes behind a valid header: whatever reads as good writes back to
// the same bytes, so nothing was read out of range.
TEST(Packets, RandomBodiesEitherFailOrReadBackExactly) {
    std::mt19937 rng(1);
    int accepted = 0;
    for (int i = 0; i < 200000; ++i) {
        std::vector<uint8_t> bytes = {'Z', 'P', PROTOCOL_VERSION,
                                      static_cast<uint8_t>(std::uniform_int_distribution<int>(1, 5)(rng))};
        const size_t body = std::uniform_int_distribution<size_t>(0, 40)(rng);
        // Every third body byte, starting with the first, is masked to 0 to 31, which makes small
        // counts and enum values common enough that some bodies parse.
        for (size_t b = 0; b < body; ++b) bytes.push_back(static_cast<uint8_t>(rng() & (b % 3 ? 0xFF : 0x1F)));
        PACKET packet;
        if (Read(bytes, packet) != READ_OK) continue;
        ++accepted;
        // An accepted body must write back byte for byte, so the reader used exactly what it
        // checked.
        EXPECT_EQ(Bytes(packet), bytes);
    }
    // At least 100 of the 200000 must be accepted, or the round-trip check above was hardly
    // exercised.
    EXPECT_GT(accepted, 100);
}

}  // namespace
