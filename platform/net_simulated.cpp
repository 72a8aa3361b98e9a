// The simulated wire: each direction is a list of messages, each due at a
// time; an end's Poll hands out, earliest first, those due by now.
#include "platform/net_simulated.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The three kinds of post a direction carries.
enum : int { POST_CONNECT, POST_MESSAGE, POST_DISCONNECT };

// How much longer than its delay a message held back for reordering takes.
constexpr int REORDER_HOLD_MS = 40;

}  // namespace

// One way's posts, kept unsorted. lastReliableDue stops a reliable post from overtaking an earlier
// one, and nextOrder breaks ties between equal due times.
struct SimulatedWire::Direction {
    NET_CONDITIONS conditions;
    struct Post {
        int64_t due;
        uint64_t order;
        int kind;
        NetMessage message;
    };
    std::vector<Post> posts;
    int64_t lastReliableDue = 0;
    uint64_t nextOrder = 0;
};

// The host end reads toHost_ and writes toJoin_; the join end does the opposite. Both refer to
// directions owned by the wire.
class SimulatedWire::End final : public NetLink {
public:
    End(SimulatedWire& wire, Direction& incoming, Direction& outgoing)
        : wire_(wire), incoming_(incoming), outgoing_(outgoing) {}

    // A linear scan finds the earliest post due by now, with ties going to the lower order. One
    // event is returned per call; after Close or Cut, nothing is.
    NetEvent Poll(NetMessage& message) override {
        if (closed_ || wire_.cut_) return NetEvent::NONE;
        auto& posts = incoming_.posts;
        auto next = posts.end();
        for (auto it = posts.begin(); it != posts.end(); ++it) {
            if (it->due > wire_.now_) continue;
            if (next == posts.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == posts.end()) return NetEvent::NONE;
        const int kind = next->kind;
        if (kind == POST_MESSAGE) message = next->message;
        posts.erase(next);
        switch (kind) {
            case POST_CONNECT: connected_ = true; return NetEvent::CONNECTED;
            case POST_MESSAGE: return NetEvent::MESSAGE;
            default: connected_ = false; return NetEvent::DISCONNECTED;
        }
    }

    void Send(const uint8_t* data, size_t size, NetDelivery delivery) override {
        // connected_ is set only when this end polls its CONNECTED, so messages sent before that
        // are dropped.
        if (closed_ || !connected_ || size > NET_MAX_MESSAGE) return;
        wire_.Post(outgoing_, POST_MESSAGE, data, size, delivery);
    }

    void Close() override {
        if (closed_) return;
        // Posted reliably, so the disconnect arrives after every reliable message this end sent
        // before it.
        wire_.Post(outgoing_, POST_DISCONNECT, nullptr, 0, NetDelivery::RELIABLE);
        closed_ = true;
    }

    // Skips delay, loss and the connected check. Input is truncated to NET_MAX_MESSAGE, and the
    // post is due now.
    void Inject(const uint8_t* data, size_t size) {
        Direction::Post post{wire_.now_, incoming_.nextOrder++, POST_MESSAGE, {}};
        post.message.size = std::min(size, NET_MAX_MESSAGE);
        std::memcpy(post.message.bytes, data, post.message.size);
        incoming_.posts.push_back(post);
    }

private:
    SimulatedWire& wire_;
    Direction& incoming_;
    Direction& outgoing_;
    bool connected_ = false;
    bool closed_ = false;
};

SimulatedWire::SimulatedWire(const NET_CONDITIONS& hostToJoin, const NET_CONDITIONS& joinToHost, uint32_t seed)
    : rng_(seed), toJoin_(std::make_unique<Direction>()), toHost_(std::make_unique<Direction>()) {
    toJoin_->conditions = hostToJoin;
    toHost_->conditions = joinToHost;
    host_ = std::make_unique<End>(*this, *toHost_, *toJoin_);
    join_ = std::make_unique<End>(*this, *toJoin_, *toHost_);
    // Each end hears CONNECTED after its incoming direction's delay plus jitter.
    Post(*toHost_, POST_CONNECT, nullptr, 0, NetDelivery::RELIABLE);
    Post(*toJoin_, POST_CONNECT, nullptr, 0, NetDelivery::RELIABLE);
}

SimulatedWire::~SimulatedWire() = default;

NetLink& SimulatedWire::HostEnd() { return *host_; }
NetLink& SimulatedWire::JoinEnd() { return *join_; }

// An earlier time is ignored, so the clock never runs back.
void SimulatedWire::SetNow(int64_t ms) { now_ = std::max(now_, ms); }

void SimulatedWire::Cut() { cut_ = true; }

void SimulatedWire::InjectToHost(const uint8_t* data, size_t size) { host_->Inject(data, size); }

void SimulatedWire::Post(Direction& way, int kind, const uint8_t* data, size_t size, NetDelivery delivery) {
    const NET_CONDITIONS& c = way.conditions;
    // A zero chance draws nothing from rng_, leaving later draws as they were.
    auto chance = [this](double p) { return p > 0 && std::uniform_real_distribution<double>(0, 1)(rng_) < p; };
    auto travel = [&] {
        const int jitter = c.jitterMs > 0 ? std::uniform_int_distribution<int>(0, c.jitterMs)(rng_) : 0;
        return now_ + c.delayMs + jitter;
    };
    Direction::Post post{0, 0, kind, {}};
    post.message.size = size;
    if (size) std::memcpy(post.message.bytes, data, size);

    if (delivery == NetDelivery::RELIABLE) {
        // For example, a first post due at 130 and a second computed at 110 both come out due at
        // 130, and order keeps them in sending order.
        post.due = std::max(travel(), way.lastReliableDue);
        way.lastReliableDue = post.due;
        post.order = way.nextOrder++;
        way.posts.push_back(post);
        return;
    }
    if (chance(c.loss)) return;
    // Each copy draws its own jitter and reorder hold, so the two may arrive at different times.
    const int copies = chance(c.duplicate) ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        post.due = travel() + (chance(c.reorder) ? REORDER_HOLD_MS : 0);
        post.order = way.nextOrder++;
        way.posts.push_back(post);
    }
}
