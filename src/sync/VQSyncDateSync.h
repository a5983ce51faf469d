#pragma once

#include <QString>

// The store account's last sync time, kept per account in the user defaults
// ("<account>_SocketSyncDateKey"), as "yyyy-MM-dd HH:mm:ss".
class VQSyncDateSync {
public:
    // The current account's date; "3099-01-01 00:00:00" (never) when none is kept.
    static QString getSyncDate();
    // Keeps the text for the current account; a null text removes it.
    static void setSyncDate(const QString& date);

    VQSyncDateSync() = delete;
};
