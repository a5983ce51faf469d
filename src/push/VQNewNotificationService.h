#pragma once

// The push channel. Until it is built this stand-in only records its calls.
class VQNewNotificationService {
public:
    // Connects the push channel for the signed-in store unless connected; returns at once.
    static void serve();
    // Disconnects the push channel and pauses its heartbeat.
    static void stop();

    VQNewNotificationService() = delete;
};
