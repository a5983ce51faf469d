#pragma once

// An extension device's connection to the host. Its work is done by the
// installed LanClientService.
class VQSocketClient {
public:
    // Fails the request waiting for a reply and disconnects; returns at once.
    static void stop();
    // Connects to the host again; returns at once.
    static void start();
    // The edition changed: the table-or-mark mode is worked out again when next needed.
    static void invalidateVersionType();

    VQSocketClient() = delete;
};
