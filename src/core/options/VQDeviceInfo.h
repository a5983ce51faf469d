#pragma once

#include <QString>

#include <memory>

namespace platform {
class DispatchQueue;
}

// The device number (made once, kept in the keychain so that it survives a
// wipe of the application's data) and the device's model text.
class VQDeviceInfo {
public:
    static VQDeviceInfo& sharedInstance();

    // Class forms, forwarding to the shared instance.
    static QString deviceNumber();
    static QString systemModel();

    QString instanceDeviceNumber();
    QString instanceSystemModel();

    // A fresh device identifier: the MD5 of a new UUID's text (32 lower-case
    // hex digits) followed by a 32-bit random number (8 hex digits).
    static QString makeDeviceIdentifier();

    // Tests: forgets the values held in memory, as after a restart.
    static void resetForTesting();

private:
    VQDeviceInfo();
    std::shared_ptr<platform::DispatchQueue> queue_;
    QString systemModel_;
    QString deviceNumber_;
};
