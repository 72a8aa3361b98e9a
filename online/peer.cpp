// The protocol of one side. Messages that fail to read are dropped unread
// and do not count as the peer being there; nothing a message says is used
// beyond what the rollback session keeps within its rings.
#include "online/peer.h"

#include <algorithm>

namespace {

// Each side waits at most one pass in this many to let the other catch up.
constexpr uint32_t SYNC_SPACING = 8;
// How much of each new reading of the lead goes into its smoothed value.
constexpr double LEAD_SMOOTHING = 0.1;
// The advantage goes out as an int8_t, so the pass difference is clamped to ±127 both when it is
// sent and when it feeds the lead.
constexpr int ADVANTAGE_LIMIT = 127;

}  // namespace

ONLINE_PEER::ONLINE_PEER(NetLink& link, const PEER_SETTINGS& settings, int64_t nowMs)
    : link_(link), settings_(settings), startMs_(nowMs), lastHeardMs_(nowMs) {}

// Drains every queued link event, stopping once the match has ended. An unanswered side may end
// with END_NO_ANSWER, and a connected but quiet peer ends with END_SILENT. During play, pads are
// sent again once SEND_EVERY_MS has passed, so they keep flowing even while PassDue stalls.
void ONLINE_PEER::Service(int64_t nowMs) {
    NetMessage message;
    while (!Ended()) {
        const NetEvent event = link_.Poll(message);
        if (event == NetEvent::NONE) break;
        // Both sides greet on connecting; the session itself is only made when the peer's greeting
        // arrives.
        if (event == NetEvent::CONNECTED) {
            connected_ = true;
            lastHeardMs_ = nowMs;
            Greet();
        } else if (event == NetEvent::MESSAGE) {
            Handle(message, nowMs);
        } else {
            Finish({END_LEFT});
        }
    }
    if (Ended()) return;
    if (!connected_) {
        // For example, with connectLimitMs 10000 and startMs_ 2000, the match ends at nowMs 12000
        // if no one has connected.
        if (settings_.connectLimitMs > 0 && nowMs - startMs_ >= settings_.connectLimitMs) Finish({END_NO_ANSWER});
        return;
    }
    if (nowMs - lastHeardMs_ >= SILENCE_MS) {
        Finish({END_SILENT});
        return;
    }
    if (Playing() && nowMs - lastSentMs_ >= SEND_EVERY_MS) SendPads(nowMs);
}

void ONLINE_PEER::Handle(const NetMessage& message, int64_t nowMs) {
    PACKET packet;
    uint8_t otherVersion = 0;
    switch (ReadPacket(message.bytes, message.size, packet, otherVersion)) {
        // Returning here leaves lastHeardMs_ untouched, so unreadable messages never keep a silent
        // peer alive.
        case READ_BAD: return;
        case READ_OTHER_VERSION: {
            ONLINE_END end{END_OTHER_VERSION};
            end.otherVersion = otherVersion;
            Finish(end);
            return;
        }
        case READ_OK: break;
    }
    lastHeardMs_ = nowMs;
    switch (packet.kind) {
        case PACKET_HELLO:
            // A greeting that arrives after the session exists is ignored.
            if (!session_) Hello(packet.hello);
            break;
        case PACKET_REFUSE: {
            ONLINE_END end{END_REFUSED_THERE};
            end.reason = packet.refuse;
            Finish(end);
            break;
        }
        case PACKET_INPUTS:
            if (session_) Inputs(packet.inputs);
            break;
        case PACKET_QUIT:
            // A quit before any session exists ends the match at once, with no passes to finish.
            if (session_)
                PeerQuits(packet.quit);
            else
                Finish({END_QUIT_THERE});
            break;
        case PACKET_DESYNC: {
            ONLINE_END end{END_DESYNC};
            end.frame = packet.desync.frame;
            end.ownSum = packet.desync.receiverSum;
            end.peerSum = packet.desync.senderSum;
            Finish(end);
            break;
        }
    }
}

void ONLINE_PEER::Greet() {
    PACKET packet{};
    packet.kind = PACKET_HELLO;
    packet.hello.side = settings_.side;
    // Only the host sends its seed; the joiner sends 0 and takes the host's seed in Hello.
    packet.hello.seed = settings_.side == SIDE_HOST ? settings_.seed : 0;
    packet.hello.print = settings_.print;
    Send(packet, NetDelivery::RELIABLE);
}

// Both sides check the other's greeting, so a difference is refused on both.
void ONLINE_PEER::Hello(const HELLO& hello) {
    const FINGERPRINT& own = settings_.print;
    // The checks run in order (side, game, data, music), and the first difference refuses the
    // match.
    if (hello.side == settings_.side) return Refuse(REFUSE_SIDE);
    if (hello.print.game != own.game) return Refuse(REFUSE_GAME);
    if (hello.print.data != own.data) return Refuse(REFUSE_DATA);
    if (hello.print.music != own.music) return Refuse(REFUSE_MUSIC);
    // Both sessions start from the host's seed, so both games begin from the same state.
    seed_ = settings_.side == SIDE_HOST ? settings_.seed : hello.seed;
    session_ = std::make_unique<ROLLBACK>(settings_.side, settings_.delay, seed_, settings_.present);
    session_->onConfirmed = [this](uint32_t frame, const GAME_STATE& after) { Confirmed(frame, after); };
    recording_ = KEY_RECORDING(seed_);
}

void ONLINE_PEER::Refuse(REFUSE_REASON reason) {
    PACKET packet{};
    packet.kind = PACKET_REFUSE;
    packet.refuse = reason;
    // The refusal goes out reliably before Finish closes the link.
    Send(packet, NetDelivery::RELIABLE);
    ONLINE_END end{END_REFUSED_HERE};
    end.reason = reason;
    Finish(end);
}

void ONLINE_PEER::Inputs(const INPUTS& inputs) {
    session_->AddRemotePads(inputs.run);
    session_->PeerHolds(inputs.ack);
    // peerAck_ only grows and never passes this side's own pads. For example, with peerAck_ 40,
    // ack 55 and LocalKnown 50, it becomes 50.
    peerAck_ = std::max(peerAck_, std::min(inputs.ack, session_->LocalKnown()));
    // An older message, overtaken on the way, says nothing new about time.
    if (inputs.frame >= peerFrame_) {
        peerFrame_ = inputs.frame;
        peerAdvantage_ = inputs.advantage;
    }
    if (inputs.checkFrame != NO_CHECK) {
        // Checks are slotted by checkFrame / CHECK_EVERY % CHECKS_KEPT, so frames 59 and 539 share
        // slot 1. Compare matches frames so that a stale slot is never compared.
        peerChecks_[inputs.checkFrame / CHECK_EVERY % CHECKS_KEPT] = CHECK{inputs.checkFrame, inputs.checksum};
        Compare(inputs.checkFrame);
    }
}

void ONLINE_PEER::PeerQuits(const QUIT& quit) {
    // The peer's last pads come first, so FinishAt can run and confirm the passes up to quit.end.
    session_->AddRemotePads(quit.run);
    session_->FinishAt(quit.end);
    Finish({END_QUIT_THERE});
}

void ONLINE_PEER::Confirmed(uint32_t frame, const GAME_STATE& after) {
    uint8_t down[KEY_CODES] = {};
    PressPad(session_->Pad(SIDE_HOST, frame), SIDE_HOST, down);
    PressPad(session_->Pad(SIDE_JOIN, frame), SIDE_JOIN, down);
    recording_.AddPass(down);
    // Checksums fall on passes 29, 59, 89 and so on. latestOwn_ rides along in every INPUTS until
    // the next check replaces it.
    if ((frame + 1) % CHECK_EVERY == 0) {
        latestOwn_ = CHECK{frame, StateChecksum(after)};
        ownChecks_[frame / CHECK_EVERY % CHECKS_KEPT] = latestOwn_;
        Compare(frame);
    }
    if (onConfirmed) onConfirmed(frame, after);
}

void ONLINE_PEER::Compare(uint32_t frame) {
    const CHECK& own = ownChecks_[frame / CHECK_EVERY % CHECKS_KEPT];
    const CHECK& peer = peerChecks_[frame / CHECK_EVERY % CHECKS_KEPT];
    // Compare is called both when this side confirms and when the peer's check arrives; it acts
    // only once both slots hold this frame, so whichever arrives second does the comparison.
    if (Ended() || own.frame != frame || peer.frame != frame || own.sum == peer.sum) return;
    PACKET packet{};
    packet.kind = PACKET_DESYNC;
    packet.desync = DESYNC{frame, own.sum, peer.sum};
    Send(packet, NetDelivery::RELIABLE);
    ONLINE_END end{END_DESYNC};
    end.frame = frame;
    end.ownSum = own.sum;
    end.peerSum = peer.sum;
    Finish(end);
}

// The lead is half the difference of the two sides' advantages: the time
// each message took is in both and cancels out.
ONLINE_PEER::TIMING ONLINE_PEER::PassDue() {
    // Stalls when not playing, or when the session may not advance (window or state ring full).
    if (!Playing() || !session_->MayAdvance()) return PASS_STALLED;
    const int advantage =
        std::clamp(static_cast<int>(session_->Frame() - peerFrame_), -ADVANTAGE_LIMIT, ADVANTAGE_LIMIT);
    // This is an exponential average. For example, with an own advantage of 4 and a peer advantage
    // of -2, the target is 3, and a lead of 0 moves to 0.3.
    lead_ += LEAD_SMOOTHING * ((advantage - peerAdvantage_) / 2.0 - lead_);
    ++passesSinceWait_;
    // A pass is skipped only when the lead reaches 1 and at least SYNC_SPACING passes have gone
    // by; subtracting 1 makes the next skip wait for the lead to build again.
    if (lead_ >= 1.0 && passesSinceWait_ >= SYNC_SPACING) {
        passesSinceWait_ = 0;
        ++syncWaits_;
        lead_ -= 1.0;
        return PASS_SKIPPED;
    }
    return PASS_NOW;
}

void ONLINE_PEER::RunPass(PAD own, int64_t nowMs) {
    // Advance can confirm passes, and a failed checksum then ends the match, so pads go out only
    // if it is still on.
    session_->Advance(own);
    if (!Ended()) SendPads(nowMs);
}

void ONLINE_PEER::Quit(int64_t) {
    if (Ended()) return;
    if (Playing()) {
        // For example, with LocalKnown 100, RemoteKnown 96 and peerAck_ 90, end is 96 and pads 90
        // to 95 are sent. End is capped at MAX_PADS past first so the run fits one message, and
        // both sides finish at the same end.
        uint32_t end = std::min(session_->LocalKnown(), session_->RemoteKnown());
        const uint32_t first = std::min(peerAck_, end);
        end = std::min(end, first + MAX_PADS);
        PACKET packet{};
        packet.kind = PACKET_QUIT;
        packet.quit.end = end;
        packet.quit.run = PadsFrom(first, end);
        Send(packet, NetDelivery::RELIABLE);
        session_->FinishAt(end);
    }
    Finish({END_QUIT_HERE});
}

PAD_RUN ONLINE_PEER::PadsFrom(uint32_t first, uint32_t end) const {
    PAD_RUN run;
    run.first = first;
    run.count = static_cast<uint8_t>(std::min<uint32_t>(end - first, MAX_PADS));
    for (uint32_t i = 0; i < run.count; ++i) run.pads[i] = session_->Pad(settings_.side, first + i);
    return run;
}

void ONLINE_PEER::SendPads(int64_t nowMs) {
    PACKET packet{};
    packet.kind = PACKET_INPUTS;
    INPUTS& inputs = packet.inputs;
    inputs.frame = session_->Frame();
    inputs.advantage = static_cast<int8_t>(
        std::clamp(static_cast<int>(session_->Frame() - peerFrame_), -ADVANTAGE_LIMIT, ADVANTAGE_LIMIT));
    inputs.ack = session_->RemoteKnown();
    inputs.checkFrame = latestOwn_.frame;
    inputs.checksum = latestOwn_.sum;
    // Each message repeats every own pad from peerAck_ on, so an unreliable message that is lost
    // is covered by the next.
    inputs.run = PadsFrom(peerAck_, session_->LocalKnown());
    Send(packet, NetDelivery::UNRELIABLE);
    lastSentMs_ = nowMs;
}

void ONLINE_PEER::Send(const PACKET& packet, NetDelivery delivery) {
    // The packet is written into a stack buffer of NET_MAX_MESSAGE bytes.
    uint8_t bytes[NET_MAX_MESSAGE];
    const size_t size = WritePacket(packet, bytes);
    link_.Send(bytes, size, delivery);
}

void ONLINE_PEER::Finish(const ONLINE_END& end) {
    // The first end is kept and later ones are ignored, so the link is closed only once.
    if (Ended()) return;
    end_ = end;
    link_.Close();
}
