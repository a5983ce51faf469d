#pragma once

#include <QString>
#include <QUrl>

#include <memory>

// Where the version check's download address is opened. The address comes
// from the cloud, so only an https address with a host is handed on, and
// nothing is ever downloaded or run from it here: the screens install the
// opener that shows the page to the person at the counter.
class VQUpdateAddressOpener {
public:
    virtual ~VQUpdateAddressOpener() = default;
    virtual void openUpdateAddress(const QUrl& url) = 0;

    // Thread-safe; nullptr removes the opener.
    static void install(std::shared_ptr<VQUpdateAddressOpener> opener);
    // Whether the text is an https address with a host.
    static bool isOpenableUpdateAddress(const QString& address);
    // Hands an openable address to the installed opener; false when the
    // address is refused or no opener is installed.
    static bool openUpdateAddressString(const QString& address);
};
