#pragma once
// The network as the game sees it: a link to one other game, carrying short
// messages both ways. A reliable message arrives once and in order; an
// unreliable one may arrive late, twice, out of order or never. The game
// includes this header and nothing of the network library.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A message longer than this is dropped unread on arrival; the buffer that
// receives one never grows.
constexpr size_t NET_MAX_MESSAGE = 256;

enum class NetDelivery { RELIABLE, UNRELIABLE };

enum class NetEvent {
    NONE,          // nothing more for now
    CONNECTED,     // the peer is there: messages can go both ways
    MESSAGE,       // a message of the peer, in the NetMessage given
    DISCONNECTED,  // the peer left or the connection failed; nothing more comes
};

struct NetMessage {
    uint8_t bytes[NET_MAX_MESSAGE];
    size_t size = 0;
};

class NetLink {
public:
    virtual ~NetLink() = default;
    // The next event, without waiting. Only the one connected peer is ever
    // heard: anything else reaching the port is dropped below this call.
    virtual NetEvent Poll(NetMessage& message) = 0;
    // To the connected peer now; ignored before it connected or after it left.
    virtual void Send(const uint8_t* data, size_t size, NetDelivery delivery) = 0;
    // Leaves the peer: reliable messages already sent go first, for at most
    // a short while. Nothing is sent or heard afterwards.
    virtual void Close() = 0;
};

// Waits on a UDP port (on every address of this machine) for one peer.
// Null with `error` set when the port cannot be opened.
std::unique_ptr<NetLink> NetListen(uint16_t port, std::string& error);
// Calls the game waiting at host:port (a name or an IPv4 address). Null with
// `error` set when the name cannot be resolved. A host that never answers
// gives no event at all: the caller decides how long to wait.
std::unique_ptr<NetLink> NetConnect(const std::string& host, uint16_t port, std::string& error);
// The IPv4 addresses of this machine other than loopback, for telling a
// friend where to connect.
std::vector<std::string> NetLocalAddresses();
