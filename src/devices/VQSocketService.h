#pragma once

// The host's LAN server for extension devices (port 9315). Its work is done by
// the installed LanServerService.
class VQSocketService {
public:
    // Listens for extension devices, replacing any earlier listener; returns at once.
    static void start();
    // The edition changed: the table-or-mark mode is worked out again when next needed.
    static void invalidateVersionType();
    // Stops listening and forgets the accepted connections; returns at once.
    static void stop();

    VQSocketService() = delete;
};
