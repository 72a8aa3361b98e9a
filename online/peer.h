#pragma once
// One side of an online match: the greeting that makes sure both games
// agree, the exchange of pads, acknowledgements and checksums over the
// link, keeping in time with the peer, and how the match ends. Time is
// given by the caller in milliseconds, so tests can run it on a virtual
// clock and the game on its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/key_record.h"
#include "online/packet.h"
#include "online/rollback.h"
#include "platform/net.h"

// A peer that sends nothing for this long is taken as gone.
constexpr int64_t SILENCE_MS = 5000;
// Pads go out at least this often, also while this side waits.
constexpr int64_t SEND_EVERY_MS = 17;
// Both sides compare the checksum of every CHECK_EVERY-th confirmed pass.
constexpr uint32_t CHECK_EVERY = 30;

enum ONLINE_END_KIND {
    END_NONE,
    END_QUIT_HERE,      // this player quit
    END_QUIT_THERE,     // the other player quit
    END_LEFT,           // the connection ended without a word
    END_SILENT,         // the peer sent nothing for SILENCE_MS
    END_NO_ANSWER,      // nobody answered within the wait allowed
    END_REFUSED_HERE,   // this game found the other different
    END_REFUSED_THERE,  // the other game found this one different
    END_OTHER_VERSION,  // the other game speaks another protocol version
    END_DESYNC,         // the two games' states differ
};

struct ONLINE_END {
    ONLINE_END_KIND kind = END_NONE;
    REFUSE_REASON reason = REFUSE_GAME;  // refusals
    uint8_t otherVersion = 0;            // END_OTHER_VERSION
    uint32_t frame = 0;                  // END_DESYNC: the pass whose states differ
    uint64_t ownSum = 0;
    uint64_t peerSum = 0;
};

struct PEER_SETTINGS {
    ONLINE_SIDE side = SIDE_HOST;
    int delay = 0;
    uint32_t seed = 0;  // the host's is the match's
    FINGERPRINT print;
    PASS_DRAWING present = PASS_DRAWN;
    int64_t connectLimitMs = 0;  // 0: wait for the peer for ever
};

class ONLINE_PEER {
public:
    ONLINE_PEER(NetLink& link, const PEER_SETTINGS& settings, int64_t nowMs);

    // Reads everything that arrived and does what is due: the greeting,
    // pads sent again, an end on silence.
    void Service(int64_t nowMs);
    bool Playing() const { return session_ && end_.kind == END_NONE; }
    bool Ended() const { return end_.kind != END_NONE; }
    const ONLINE_END& End() const { return end_; }
    const ROLLBACK* Session() const { return session_.get(); }
    uint32_t Seed() const { return seed_; }

    // Whether to run a pass now that its time has come.
    enum TIMING {
        PASS_NOW,
        PASS_STALLED,  // the peer is too far behind: run as soon as it catches up
        PASS_SKIPPED,  // this side runs ahead: this pass's time goes by unused
    };
    TIMING PassDue();
    // Runs the present pass on `own` (read now) and sends the pads.
    void RunPass(PAD own, int64_t nowMs);
    // This player quits: the peer is told where the match ends.
    void Quit(int64_t nowMs);

    // The confirmed passes as a replay script.
    std::string Recording() const { return recording_.Script(); }
    // How many passes this side waited to let the peer catch up.
    uint32_t TimeSyncWaits() const { return syncWaits_; }

    // Called for every confirmed pass, in order, with the state after it.
    std::function<void(uint32_t frame, const GAME_STATE& after)> onConfirmed;

private:
    void Handle(const NetMessage& message, int64_t nowMs);
    void Greet();
    void Hello(const HELLO& hello);
    void Inputs(const INPUTS& inputs);
    void PeerQuits(const QUIT& quit);
    void Confirmed(uint32_t frame, const GAME_STATE& after);
    void Compare(uint32_t frame);
    void SendPads(int64_t nowMs);
    void Send(const PACKET& packet, NetDelivery delivery);
    void Finish(const ONLINE_END& end);
    void Refuse(REFUSE_REASON reason);
    PAD_RUN PadsFrom(uint32_t first, uint32_t end) const;

    struct CHECK {
        uint32_t frame = NO_CHECK;
        uint64_t sum = 0;
    };
    static constexpr int CHECKS_KEPT = 16;

    NetLink& link_;
    PEER_SETTINGS settings_;
    std::unique_ptr<ROLLBACK> session_;
    KEY_RECORDING recording_{0};
    ONLINE_END end_;
    uint32_t seed_ = 0;
    bool connected_ = false;
    int64_t startMs_;
    int64_t lastHeardMs_;
    int64_t lastSentMs_ = 0;
    uint32_t peerAck_ = 0;    // how many of this side's pads the peer holds
    uint32_t peerFrame_ = 0;  // the latest pass the peer said it runs next
    int peerAdvantage_ = 0;   // how far ahead of us the peer last saw itself
    double lead_ = 0;         // how many passes this side runs ahead, smoothed
    uint32_t passesSinceWait_ = 0;
    uint32_t syncWaits_ = 0;
    CHECK ownChecks_[CHECKS_KEPT];
    CHECK peerChecks_[CHECKS_KEPT];
    CHECK latestOwn_;
};
