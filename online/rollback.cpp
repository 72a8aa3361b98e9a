// Pads and states live in rings indexed by pass number; the window and the
// ring sizes (rollback.h) keep every index still needed inside its ring.
#include "online/rollback.h"

#include <algorithm>

#include "assets/sound_bank.h"

ROLLBACK::ROLLBACK(ONLINE_SIDE local, int delay, uint32_t seed, PASS_DRAWING present)
    : local_(local), present_(present), game_(NewGameState(seed)) {
    localKnown_ = static_cast<uint32_t>(std::clamp(delay, 0, MAX_INPUT_DELAY));
}

PAD ROLLBACK::Pad(ONLINE_SIDE side, uint32_t frame) const {
    return side == local_ ? localPads_[frame % PAD_HISTORY] : remotePads_[frame % PAD_HISTORY];
}

// The peer's last known pad: held keys stay held.
PAD ROLLBACK::Guess(uint32_t frame) const {
    if (frame < remoteKnown_) return remotePads_[frame % PAD_HISTORY];
    return remoteKnown_ > 0 ? remotePads_[(remoteKnown_ - 1) % PAD_HISTORY] : 0;
}

void ROLLBACK::AddRemotePads(const PAD_RUN& run) {
    for (uint32_t i = 0; i < run.count; ++i) {
        const uint32_t frame = run.first + i;
        if (frame < remoteKnown_) continue;
        if (frame > remoteKnown_ || frame - confirmed_ >= PAD_HISTORY || frame >= end_) break;
        const PAD pad = run.pads[i] & PAD_ALL;
        remotePads_[frame % PAD_HISTORY] = pad;
        ++remoteKnown_;
        if (frame < frame_ && guessed_[frame % PAD_HISTORY] != pad) firstWrong_ = std::min(firstWrong_, frame);
    }
}

void ROLLBACK::PeerHolds(uint32_t pads) { peerHolds_ = std::max(peerHolds_, std::min(pads, localKnown_)); }

void ROLLBACK::RunPassOn(uint32_t frame, PASS_DRAWING drawing) {
    saved_[frame % STATE_HISTORY] = game_;
    uint8_t down[KEY_CODES] = {};
    const PAD guess = Guess(frame);
    guessed_[frame % PAD_HISTORY] = guess;
    PressPad(localPads_[frame % PAD_HISTORY], local_, down);
    PressPad(guess, local_ == SIDE_HOST ? SIDE_JOIN : SIDE_HOST, down);
    RunPass(game_, down, drawing);
}

// Back to the state before the first wrong guess, and every pass since again.
void ROLLBACK::CorrectThePast() {
    lastRollback_ = 0;
    if (firstWrong_ >= frame_) {
        firstWrong_ = NO_WRONG_GUESS;
        return;
    }
    const uint32_t from = firstWrong_;
    firstWrong_ = NO_WRONG_GUESS;
    game_ = saved_[from % STATE_HISTORY];
    MuteGameSounds(true);
    for (uint32_t f = from; f < frame_; ++f) RunPassOn(f, PASS_UNDRAWN);
    MuteGameSounds(false);
    ReconcileMusic(game_.music);
    lastRollback_ = frame_ - from;
}

void ROLLBACK::Advance(PAD own) {
    localPads_[localKnown_ % PAD_HISTORY] = own & PAD_ALL;
    ++localKnown_;
    CorrectThePast();
    RunPassOn(frame_, present_);
    ++frame_;
    Report();
}

void ROLLBACK::FinishAt(uint32_t end) {
    end_ = std::min({end, localKnown_, remoteKnown_});
    peerHolds_ = std::max(peerHolds_, end_);
    CorrectThePast();
    MuteGameSounds(true);
    while (frame_ < end_) {
        RunPassOn(frame_, PASS_UNDRAWN);
        ++frame_;
        Report();
    }
    MuteGameSounds(false);
    Report();
}

// The state after pass f is the one kept before pass f + 1, or the present.
void ROLLBACK::Report() {
    const uint32_t upTo = std::min({remoteKnown_, peerHolds_, frame_, end_});
    for (; confirmed_ < upTo; ++confirmed_) {
        if (!onConfirmed) continue;
        const uint32_t next = confirmed_ + 1;
        onConfirmed(confirmed_, next == frame_ ? game_ : saved_[next % STATE_HISTORY]);
    }
}
