#pragma once

// The device's network services around a store login, and the wipe of every
// trace of the signed-in store when it logs off or its service area changes.
// Call on the main thread.
class VQWipeData {
public:
    // Stops, in this order: the online-order polling, both poll-sync timers,
    // the push channel, the LAN server.
    static void cancelNetServices();
    // Asks the cloud for the store's notices; once that has ended, either way:
    // the online-order polling follows the cloud's settings, the unfetched
    // push messages are loaded and, on a host device, the LAN server starts.
    static void startNetServices();
    // Stops the services, then forgets the store's user-default keys, logo,
    // context, sync dates, order numbers, cached images, the content of the
    // local tables, every option, the edition and the image folders.
    static void wipeDatas();

    VQWipeData() = delete;
};
