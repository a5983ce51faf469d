#pragma once

// An extension device's connection to the host. Until the LAN link is built
// this stand-in only records its calls.
class VQSocketClient {
public:
    // Fails the request waiting for a reply and disconnects; returns at once.
    static void stop();

    VQSocketClient() = delete;
};
