#!/usr/bin/env python3
"""A UDP relay on loopback that delays every datagram by a fixed time each
way: the joining game talks to LISTEN_PORT, the relay to the host on
TARGET_PORT. Gives a round trip of twice DELAY_MS without touching the
machine's network. Stops after SECONDS.

    udp_delay.py LISTEN_PORT TARGET_PORT DELAY_MS SECONDS
"""
import asyncio
import sys


class Relay:
    def __init__(self, target_port, delay):
        self.target = ("127.0.0.1", target_port)
        self.delay = delay
        self.client = None
        self.front = None
        self.back = None

    def later(self, transport, data, address):
        asyncio.get_running_loop().call_later(self.delay, transport.sendto, data, address)


class Front(asyncio.DatagramProtocol):
    def __init__(self, relay):
        self.relay = relay

    def connection_made(self, transport):
        self.relay.front = transport

    def datagram_received(self, data, address):
        self.relay.client = address
        self.relay.later(self.relay.back, data, self.relay.target)


class Back(asyncio.DatagramProtocol):
    def __init__(self, relay):
        self.relay = relay

    def connection_made(self, transport):
        self.relay.back = transport

    def datagram_received(self, data, address):
        if self.relay.client:
            self.relay.later(self.relay.front, data, self.relay.client)


async def main():
    listen_port, target_port, delay_ms, seconds = (int(a) for a in sys.argv[1:5])
    relay = Relay(target_port, delay_ms / 1000)
    loop = asyncio.get_running_loop()
    await loop.create_datagram_endpoint(lambda: Back(relay), local_addr=("127.0.0.1", 0))
    await loop.create_datagram_endpoint(lambda: Front(relay), local_addr=("127.0.0.1", listen_port))
    await asyncio.sleep(seconds)


asyncio.run(main())
