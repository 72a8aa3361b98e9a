#pragma once
// The messages two games exchange, as bytes (little-endian) and as values.
// Every message starts with the magic "ZP", the protocol version and its
// kind. Reading checks every byte before any value is used: the size for
// the kind, every count and range; nothing is allocated.
//
//   HELLO    reliable    side u8, seed u32, game u32, data u64, music u64
//   REFUSE   reliable    reason u8
//   INPUTS   unreliable  frame u32, advantage i8, ack u32, checkFrame u32,
//                        checksum u64, first u32, count u8, pads u8 x count
//   QUIT     reliable    end u32, first u32, count u8, pads u8 x count
//   DESYNC   reliable    frame u32, senderSum u64, receiverSum u64
#include <cstddef>
#include <cstdint>

#include "online/pad.h"
#include "platform/net.h"

constexpr uint8_t PROTOCOL_VERSION = 1;
// The most pads one message carries: more than a game may run ahead of its
// peer (the rollback window plus the largest input delay), with room to spare.
constexpr int MAX_PADS = 64;
constexpr uint32_t NO_CHECK = 0xFFFFFFFF;

enum PACKET_KIND : uint8_t { PACKET_HELLO = 1, PACKET_REFUSE, PACKET_INPUTS, PACKET_QUIT, PACKET_DESYNC };

// What a refusing game found different, or why it would not play.
enum REFUSE_REASON : uint8_t {
    REFUSE_GAME = 1,  // another version of the game
    REFUSE_DATA,      // other pictures, sounds or font
    REFUSE_MUSIC,     // another music folder
    REFUSE_SIDE,      // both games host, or both join
};
constexpr uint8_t REFUSE_LAST = REFUSE_SIDE;

// Whatever the state depends on beyond the keys: both games must agree.
struct FINGERPRINT {
    uint32_t game = 0;   // the game's version
    uint64_t data = 0;   // the picture, sound and font files
    uint64_t music = 0;  // the music list: names, order and contents
};

struct HELLO {
    ONLINE_SIDE side;
    uint32_t seed;  // the host's; the joining game sends 0
    FINGERPRINT print;
};

// The sender's own pads for passes first .. first + count - 1.
struct PAD_RUN {
    uint32_t first = 0;
    uint8_t count = 0;
    PAD pads[MAX_PADS] = {};
};

struct INPUTS {
    uint32_t frame;       // the pass the sender runs next
    int8_t advantage;     // how many passes the sender is ahead of the latest it heard of us
    uint32_t ack;         // how many of our passes' pads the sender holds, all from pass 0
    uint32_t checkFrame;  // a confirmed pass of the sender's, or NO_CHECK
    uint64_t checksum;    // the state after it
    PAD_RUN run;
};

// The sender quits: the match ends after pass end - 1 on both sides, and
// these are the sender's last pads, up to that pass.
struct QUIT {
    uint32_t end;
    PAD_RUN run;
};

struct DESYNC {
    uint32_t frame;
    uint64_t senderSum;    // the sender's state after that pass
    uint64_t receiverSum;  // the one the receiver reported
};

struct PACKET {
    PACKET_KIND kind;
    HELLO hello;
    REFUSE_REASON refuse;
    INPUTS inputs;
    QUIT quit;
    DESYNC desync;
};

enum PACKET_READ { READ_OK, READ_BAD, READ_OTHER_VERSION };

// READ_OTHER_VERSION: a message of this game in another protocol version,
// whose version goes to `otherVersion`; nothing else of it is read.
PACKET_READ ReadPacket(const uint8_t* data, size_t size, PACKET& packet, uint8_t& otherVersion);
// The message's bytes; returns their count (never more than NET_MAX_MESSAGE).
size_t WritePacket(const PACKET& packet, uint8_t (&buffer)[NET_MAX_MESSAGE]);
