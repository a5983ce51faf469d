#pragma once

#include "ui/web/WebPage.h"

#include <QPointer>

class QWebEngineView;

// The embedded page on Qt WebEngine, under the policy of WebPage: no script
// bridge (no web channel), the main frame kept to the origin of the address
// it was given, no access to local files, certificate errors refused, no
// pop-up windows. A program that shows such pages calls prepareApplication()
// before it makes its application object and install() after.
class EngineWebPage final : public WebPage {
public:
    EngineWebPage();
    ~EngineWebPage() override;

    QWidget* view() override;
    void loadURL(const QUrl& url) override;

    QWebEngineView* engineView() const;
    // The origin the page is kept to: that of the last address given.
    QUrl origin() const { return origin_; }

    static void prepareApplication();
    static void install();

private:
    QPointer<QWebEngineView> view_;
    QUrl origin_;
};
