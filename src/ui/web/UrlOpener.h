#pragma once

#include <QString>
#include <QUrl>

#include <memory>

// The system's opening of a web address in the person's browser. Only https
// addresses with a host are handed on. The default form asks the desktop;
// tests install one that records.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openURL(const QUrl& url) = 0;

    // Hands the address to the installed form; false when it is refused.
    static bool open(const QString& address);
    // Main thread; nullptr goes back to the desktop's.
    static void install(std::shared_ptr<UrlOpener> opener);
};
