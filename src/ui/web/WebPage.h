#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

// An embedded web page as the screens use it: a view to place and an address
// to load. Pages are shown under a fixed policy: https only, no script
// bridge to the application, navigation kept to the page's own origin, no
// file access. The form in use is chosen at start (installFactory); without
// one the page shows nothing, as the desktop build has no web engine.
// Main thread only.
class WebPage {
public:
    using Factory = std::function<std::unique_ptr<WebPage>()>;

    virtual ~WebPage() = default;
    // The page's view; its Qt parent (once given one) owns it.
    virtual QWidget* view() = 0;
    // Loads `url`, which load() has already checked against the policy.
    virtual void loadURL(const QUrl& url) = 0;

    // Loads the address when it is an https address with a host; false (and
    // nothing loads) otherwise.
    bool load(const QString& address);
    static bool isLoadableAddress(const QString& address);

    // A page of the installed form.
    static std::unique_ptr<WebPage> make();
    // nullptr goes back to the form that shows nothing.
    static void installFactory(Factory factory);
};
