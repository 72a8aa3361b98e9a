// Reading and writing messages field by field; a reader that runs past the
// end or meets a value out of range makes the whole message bad.
#include "online/packet.h"

namespace {

// The first two bytes of every message. The 4-byte header is these two bytes, the protocol version
// and the kind.
constexpr uint8_t MAGIC[2] = {'Z', 'P'};
constexpr size_t HEADER_SIZE = 4;

// Writes into the caller's buffer. U8 drops any byte past NET_MAX_MESSAGE, so Size never exceeds
// the buffer.
class Writer {
public:
    explicit Writer(uint8_t (&buffer)[NET_MAX_MESSAGE]) : buffer_(buffer) {}
    void U8(uint8_t v) {
        if (size_ < NET_MAX_MESSAGE) buffer_[size_++] = v;
    }
    void U32(uint32_t v) {
        // Little-endian, lowest byte first: 0x01020304 is written as 04 03 02 01.
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Run(const PAD_RUN& run) {
        U32(run.first);
        U8(run.count);
        for (int i = 0; i < run.count; ++i) U8(run.pads[i]);
    }
    size_t Size() const { return size_; }

private:
    uint8_t (&buffer_)[NET_MAX_MESSAGE];
    size_t size_ = 0;
};

// Reading past the end yields 0 and clears ok_, so later fields read as zero and the caller checks
// only once, through Whole.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t U8() {
        if (at_ >= size_) {
            ok_ = false;
            return 0;
        }
        return data_[at_++];
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
        return v;
    }
    uint64_t U64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(U8()) << (8 * i);
        return v;
    }
    // Pads only of the five roles, and never a run past the last pass number.
    void Run(PAD_RUN& run) {
        run.first = U32();
        const uint8_t count = U8();
        // The count must fit the pads array, and first + count must fit in 32 bits. For example,
        // first 0xFFFFFFF0 is accepted with count 15 (sum 0xFFFFFFFF) but rejected with count 16.
        if (count > MAX_PADS || run.first > UINT32_MAX - count) {
            ok_ = false;
            return;
        }
        // The count is stored only after it has passed the checks above.
        run.count = count;
        for (int i = 0; i < count; ++i) {
            run.pads[i] = U8();
            // A pad with any bit outside PAD_ALL makes the message bad, but reading goes on so the
            // position stays in step.
            if (run.pads[i] & ~PAD_ALL) ok_ = false;
        }
    }
    // Folds a check into ok_ without stopping the reads that follow.
    void Require(bool holds) { ok_ = ok_ && holds; }
    // Every byte read, none missing and none left over.
    bool Whole() const { return ok_ && at_ == size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool ok_ = true;
};

void ReadBody(Reader& in, PACKET& packet) {
    switch (packet.kind) {
        case PACKET_HELLO: {
            HELLO& h = packet.hello;
            const uint8_t side = in.U8();
            // The side is checked before the cast, so an accepted HELLO holds only HOST or JOIN.
            in.Require(side == SIDE_HOST || side == SIDE_JOIN);
            h.side = static_cast<ONLINE_SIDE>(side);
            h.seed = in.U32();
            h.print.game = in.U32();
            h.print.data = in.U64();
            h.print.music = in.U64();
            break;
        }
        case PACKET_REFUSE: {
            const uint8_t reason = in.U8();
            in.Require(reason >= REFUSE_GAME && reason <= REFUSE_LAST);
            packet.refuse = static_cast<REFUSE_REASON>(reason);
            break;
        }
        case PACKET_INPUTS: {
            INPUTS& i = packet.inputs;
            i.frame = in.U32();
            // The byte is turned back into a signed value; 0xFF reads as -1.
            i.advantage = static_cast<int8_t>(in.U8());
            i.ack = in.U32();
            i.checkFrame = in.U32();
            i.checksum = in.U64();
            in.Run(i.run);
            break;
        }
        case PACKET_QUIT:
            packet.quit.end = in.U32();
            in.Run(packet.quit.run);
            // The run must end exactly at end; for example, end 100 fits first 97 with count 3.
            // Run has already ruled out overflow of the sum.
            in.Require(packet.quit.run.first + packet.quit.run.count == packet.quit.end);
            break;
        case PACKET_DESYNC:
            packet.desync.frame = in.U32();
            packet.desync.senderSum = in.U64();
            packet.desync.receiverSum = in.U64();
            break;
        // An unknown kind makes the message bad.
        default: in.Require(false);
    }
}

}  // namespace

PACKET_READ ReadPacket(const uint8_t* data, size_t size, PACKET& packet, uint8_t& otherVersion) {
    // The size is checked before data[0..3] is touched. A message longer than NET_MAX_MESSAGE is
    // also bad.
    if (size < HEADER_SIZE || size > NET_MAX_MESSAGE || data[0] != MAGIC[0] || data[1] != MAGIC[1]) return READ_BAD;
    if (data[2] != PROTOCOL_VERSION) {
        // A version mismatch is reported before the kind or the body is read, and `packet` is left
        // untouched.
        otherVersion = data[2];
        return READ_OTHER_VERSION;
    }
    Reader in(data + HEADER_SIZE, size - HEADER_SIZE);
    // Reset so that the fields of other kinds hold their defaults.
    packet = PACKET{};
    packet.kind = static_cast<PACKET_KIND>(data[3]);
    ReadBody(in, packet);
    // Whole requires an exact length, so trailing bytes after the body make the message bad.
    return in.Whole() ? READ_OK : READ_BAD;
}

size_t WritePacket(const PACKET& packet, uint8_t (&buffer)[NET_MAX_MESSAGE]) {
    Writer out(buffer);
    out.U8(MAGIC[0]);
    out.U8(MAGIC[1]);
    out.U8(PROTOCOL_VERSION);
    out.U8(packet.kind);
    // The field order mirrors ReadBody, and changing one means changing the other. A kind not
    // listed gets only the header.
    switch (packet.kind) {
        case PACKET_HELLO:
            out.U8(static_cast<uint8_t>(packet.hello.side));
            out.U32(packet.hello.seed);
            out.U32(packet.hello.print.game);
            out.U64(packet.hello.print.data);
            out.U64(packet.hello.print.music);
            break;
        case PACKET_REFUSE: out.U8(packet.refuse); break;
        case PACKET_INPUTS: {
            const INPUTS& i = packet.inputs;
            out.U32(i.frame);
            out.U8(static_cast<uint8_t>(i.advantage));
            out.U32(i.ack);
            out.U32(i.checkFrame);
            out.U64(i.checksum);
            out.Run(i.run);
            break;
        }
        case PACKET_QUIT:
            out.U32(packet.quit.end);
            out.Run(packet.quit.run);
            break;
        case PACKET_DESYNC:
            out.U32(packet.desync.frame);
            out.U64(packet.desync.senderSum);
            out.U64(packet.desync.receiverSum);
            break;
    }
    return out.Size();
}
