#pragma once
// Rollback: one game state run on both players' keys, where the peer's keys
// arrive late. Each pass runs at once on this side's own keys and a guess
// of the peer's (the last ones known); when the peer's true keys arrive and
// differ from the guess, the state of that pass comes back and the passes
// since run again, undrawn and silent, before the present one is drawn.
#include <cstdint>
#include <functional>

#include "app/game_state.h"
#include "app/pass.h"
#include "online/packet.h"

// Passes this side may run on guessed keys; beyond it the game waits.
constexpr uint32_t ROLLBACK_WINDOW = 8;
// Own keys count this many passes after they are read, at most.
constexpr int MAX_INPUT_DELAY = 10;
// Pads kept per side: the window, both input delays, and more.
constexpr uint32_t PAD_HISTORY = 128;
// States kept: every pass that may run again, and those run on true pads
// whose confirmation waits for the peer to say it holds this side's pads.
constexpr uint32_t STATE_HISTORY = 32;
static_assert(STATE_HISTORY > ROLLBACK_WINDOW + 1, "every pass that may be run again has its state kept");
static_assert(PAD_HISTORY > 2 * (ROLLBACK_WINDOW + MAX_INPUT_DELAY) + MAX_PADS, "every pad still needed is kept");

class ROLLBACK {
public:
    // Both games begin at the title from the same seed; this side's first
    // `delay` passes have no own key down.
    ROLLBACK(ONLINE_SIDE local, int delay, uint32_t seed, PASS_DRAWING present);

    uint32_t Frame() const { return frame_; }              // passes run: the next to run
    uint32_t LocalKnown() const { return localKnown_; }    // own pads held, from pass 0
    uint32_t RemoteKnown() const { return remoteKnown_; }  // the peer's pads held, from pass 0
    // Passes run on both true pads, both of which both sides hold: a match
    // that ends at once on either side still has them all.
    uint32_t Confirmed() const { return confirmed_; }
    const GAME_STATE& Present() const { return game_; }
    ONLINE_SIDE LocalSide() const { return local_; }
    // A pad of either side, for a pass no longer than PAD_HISTORY ago.
    PAD Pad(ONLINE_SIDE side, uint32_t frame) const;
    // How many passes the last Advance ran again.
    uint32_t LastRollback() const { return lastRollback_; }

    // The peer's pads of a run: each extends what is held when it is the next
    // one; pads already held, or too far ahead, are left out (a peer that
    // changes a pad it sent before shows up in the checksums).
    void AddRemotePads(const PAD_RUN& run);
    // The peer says it holds this many of this side's pads, from pass 0.
    void PeerHolds(uint32_t pads);
    // A pass may run now unless it would go past the window, or past the
    // states kept for passes not yet confirmed.
    bool MayAdvance() const {
        return frame_ < remoteKnown_ + ROLLBACK_WINDOW && frame_ + 1 < confirmed_ + STATE_HISTORY;
    }
    // `own` is read now and counts for pass Frame() + delay. Passes run on a
    // wrong guess are run again, then the present pass.
    void Advance(PAD own);
    // The end of the match after pass end - 1, with both sides' pads up to
    // it held: the passes still missing are run, the wrong ones again, all
    // silent and undrawn. Nothing is confirmed past it.
    void FinishAt(uint32_t end);

    // Called once for every pass, in order, as soon as it has run on both
    // sides' true pads, with the state after it.
    std::function<void(uint32_t frame, const GAME_STATE& after)> onConfirmed;

private:
    PAD Guess(uint32_t frame) const;
    void RunPassOn(uint32_t frame, PASS_DRAWING drawing);
    void CorrectThePast();
    void Report();

    static constexpr uint32_t NO_WRONG_GUESS = UINT32_MAX;

    ONLINE_SIDE local_;
    PASS_DRAWING present_;
    GAME_STATE game_;
    GAME_STATE saved_[STATE_HISTORY];  // the state before each recent pass
    PAD localPads_[PAD_HISTORY] = {};
    PAD remotePads_[PAD_HISTORY] = {};
    PAD guessed_[PAD_HISTORY] = {};  // the peer's pad each pass last ran on
    uint32_t frame_ = 0;
    uint32_t localKnown_ = 0;
    uint32_t remoteKnown_ = 0;
    uint32_t confirmed_ = 0;
    uint32_t peerHolds_ = 0;
    uint32_t end_ = UINT32_MAX;
    uint32_t firstWrong_ = NO_WRONG_GUESS;
    uint32_t lastRollback_ = 0;
};
