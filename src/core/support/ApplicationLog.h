#pragma once

#include <QString>

// The application log: every Qt message (qDebug and its kin, all logging
// categories that are enabled) is appended, one line each with time, level
// and category, to "Logs/LedRix.log" in the library folder, and still goes to
// the handler that was installed before. When the file passes 5 MB it becomes
// "LedRix.log.1" (replacing an older one) and a new file begins.
//
// Whatever a message holds is written as it is: secrets and request bodies
// must never reach a message in the first place.
class ApplicationLog {
public:
    // Installs the message handler; call once, early in main().
    static void install();
    // Puts back the handler that was installed before.
    static void uninstall();
    static QString filePath();
    // Tests: the size at which the file is rotated.
    static void setRotateSizeForTesting(qint64 bytes);
};
