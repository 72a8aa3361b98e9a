#pragma once
// A network inside one process, for tests and benchmarks: two linked ends
// whose messages take a set time to arrive, some later than others, some
// twice, some never, on a clock the caller moves on. Reliable messages are
// never lost and keep their order, as ENet's reliable channel keeps them.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

#include "platform/net.h"

// One direction of the wire.
struct NET_CONDITIONS {
    int delayMs = 0;       // every message takes at least this long
    int jitterMs = 0;      // and up to this much longer, at random
    double loss = 0;       // chance that an unreliable message never arrives
    double duplicate = 0;  // chance that one arrives twice
    double reorder = 0;    // chance that one is held back behind later ones
};

class SimulatedWire {
public:
    SimulatedWire(const NET_CONDITIONS& hostToJoin, const NET_CONDITIONS& joinToHost, uint32_t seed);
    ~SimulatedWire();

    // The two ends; both hear CONNECTED once the first message could cross.
    NetLink& HostEnd();
    NetLink& JoinEnd();

    // The wire's clock, in milliseconds; it only moves forward.
    void SetNow(int64_t ms);
    // From now on nothing more arrives at either end, as when a machine is
    // switched off: no DISCONNECTED is heard.
    void Cut();
    // Delivers raw bytes to an end as a message of its peer, as a broken or
    // hostile peer would send them.
    void InjectToHost(const uint8_t* data, size_t size);

private:
    class End;
    struct Direction;

    void Post(Direction& way, int kind, const uint8_t* data, size_t size, NetDelivery delivery);

    std::mt19937 rng_;
    int64_t now_ = 0;
    bool cut_ = false;
    std::unique_ptr<Direction> toJoin_;
    std::unique_ptr<Direction> toHost_;
    std::unique_ptr<End> host_;
    std::unique_ptr<End> join_;
};
