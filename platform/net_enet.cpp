// The network on ENet: UDP with its own connection handshake, a reliable
// channel and an unreliable one. A host takes one peer only, and ENet drops
// every datagram that is not from a connected peer's address and session.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

#include "platform/net.h"

namespace {

// Both the listening and the calling host ask for this many channels: channel 0 carries reliable
// messages and channel 1 unreliable ones.
constexpr size_t CHANNELS = 2;
constexpr uint8_t RELIABLE_CHANNEL = 0;
constexpr uint8_t UNRELIABLE_CHANNEL = 1;
// Nothing the game sends is longer than a message; ENet would otherwise
// accept (and allocate for) fragmented packets of up to 32 MB.
constexpr size_t MAXIMUM_WAITING_DATA = 16 * NET_MAX_MESSAGE;
// Close services the host in slices of CLOSE_POLL_MS until CLOSE_WAIT_MS has passed: 500 / 10
// gives at most 50 waits.
constexpr uint32_t CLOSE_WAIT_MS = 500;
constexpr uint32_t CLOSE_POLL_MS = 10;

// ENet is started once per process through a function-local static. A failed start is remembered,
// so every later listen or connect fails without trying again, and enet_deinitialize is registered
// at exit only after a start that succeeded.
bool StartEnet() {
    static const bool started = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return started;
}

class EnetLink final : public NetLink {
public:
    // The limits are set before any Poll services the host, so they hold from the first datagram.
    explicit EnetLink(ENetHost* host) : host_(host) {
        host_->maximumPacketSize = NET_MAX_MESSAGE;
        host_->maximumWaitingData = MAXIMUM_WAITING_DATA;
    }
    ~EnetLink() override {
        if (host_) enet_host_destroy(host_);
    }
    // Set by NetConnect right after enet_host_connect, so that Poll accepts a connect only from
    // the peer that was called.
    void Calling(ENetPeer* peer) { calling_ = peer; }

    // Drains ENet's events with a zero timeout and returns at the first one the game should hear.
    // Stray connects, foreign or oversized packets and unknown disconnects are consumed, and the
    // loop goes on.
    NetEvent Poll(NetMessage& message) override {
        if (!host_) return NetEvent::NONE;
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    // A second connect while a peer is held, or on the calling side a connect from
                    // any peer but the called one, is reset at once.
                    if (peer_ || (calling_ && event.peer != calling_)) {
                        enet_peer_reset(event.peer);
                        break;
                    }
                    peer_ = event.peer;
                    return NetEvent::CONNECTED;
                case ENET_EVENT_TYPE_RECEIVE: {
                    // Length is checked before the copy, so message.bytes never overflows; a
                    // longer packet is only freed.
                    const bool fromPeer = event.peer == peer_ && event.packet->dataLength <= NET_MAX_MESSAGE;
                    if (fromPeer) {
                        message.size = event.packet->dataLength;
                        std::memcpy(message.bytes, event.packet->data, message.size);
                    }
                    // ENet hands over ownership of every received packet, so it is freed whether
                    // or not it was copied.
                    enet_packet_destroy(event.packet);
                    if (fromPeer) return NetEvent::MESSAGE;
                    break;
                }
                case ENET_EVENT_TYPE_DISCONNECT:
                    // Clearing both pointers makes Send ignore everything from here on.
                    if (event.peer != peer_ && event.peer != calling_) break;
                    peer_ = calling_ = nullptr;
                    return NetEvent::DISCONNECTED;
                case ENET_EVENT_TYPE_NONE: break;
            }
        }
        return NetEvent::NONE;
    }

    void Send(const uint8_t* data, size_t size, NetDelivery delivery) override {
        // Before CONNECTED or after DISCONNECTED peer_ is null, so the message is silently
        // dropped.
        if (!peer_ || size > NET_MAX_MESSAGE) return;
        const bool reliable = delivery == NetDelivery::RELIABLE;
        ENetPacket* packet =
            enet_packet_create(data, size, reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
        if (!packet) return;
        // When enet_peer_send fails, ENet does not take the packet, so it is freed here; on
        // success ENet owns it.
        if (enet_peer_send(peer_, reliable ? RELIABLE_CHANNEL : UNRELIABLE_CHANNEL, packet) != 0) {
            enet_packet_destroy(packet);
            return;
        }
        // Keys are late enough already: out now, not at the next service.
        enet_host_flush(host_);
    }

    // enet_peer_disconnect_later leaves queued reliable data to go first. The host is then
    // serviced until the peer's disconnect arrives, an error occurs or the wait runs out.
    // Afterwards the host is destroyed, so a second Close, a Poll or a Send does nothing.
    void Close() override {
        if (!host_) return;
        if (peer_) {
            enet_peer_disconnect_later(peer_, 0);
            ENetEvent event;
            for (uint32_t waited = 0; waited < CLOSE_WAIT_MS; waited += CLOSE_POLL_MS) {
                const int got = enet_host_service(host_, &event, CLOSE_POLL_MS);
                if (got < 0) break;
                if (got == 0) continue;
                // Packets still arriving while closing are freed unread.
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer_) break;
            }
        }
        enet_host_destroy(host_);
        host_ = nullptr;
        peer_ = calling_ = nullptr;
    }

private:
    // Null once Close has run; every method checks it before touching ENet.
    ENetHost* host_;
    ENetPeer* peer_ = nullptr;     // the connected peer
    ENetPeer* calling_ = nullptr;  // a joining game's peer before it answered
};

}  // namespace

// The host is given one peer slot and no bandwidth limits.
std::unique_ptr<NetLink> NetListen(uint16_t port, std::string& error) {
    if (!StartEnet()) {
        error = "the network library could not start";
        return nullptr;
    }
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = port;
    ENetHost* host = enet_host_create(&address, 1, CHANNELS, 0, 0);
    if (!host) {
        error = "cannot open UDP port " + std::to_string(port) + " (is another program using it?)";
        return nullptr;
    }
    return std::make_unique<EnetLink>(host);
}

std::unique_ptr<NetLink> NetConnect(const std::string& hostName, uint16_t port, std::string& error) {
    if (!StartEnet()) {
        error = "the network library could not start";
        return nullptr;
    }
    ENetAddress address;
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        error = "cannot find the address of " + hostName;
        return nullptr;
    }
    address.port = port;
    // With no address given, ENet binds an ephemeral local port.
    ENetHost* host = enet_host_create(nullptr, 1, CHANNELS, 0, 0);
    if (!host) {
        error = "cannot open a UDP socket";
        return nullptr;
    }
    // The link is made before the connect, so returning null on failure destroys the host with it.
    auto link = std::make_unique<EnetLink>(host);
    ENetPeer* peer = enet_host_connect(host, &address, CHANNELS, 0);
    if (!peer) {
        error = "cannot start a connection to " + hostName;
        return nullptr;
    }
    link->Calling(peer);
    return link;
}

std::vector<std::string> NetLocalAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        const auto* inet = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (ntohl(inet->sin_addr.s_addr) >> 24 == 127) continue;
        char text[INET_ADDRSTRLEN];
        if (inet_ntop(AF_INET, &inet->sin_addr, text, sizeof text)) addresses.push_back(text);
    }
    freeifaddrs(list);
    return addresses;
}
