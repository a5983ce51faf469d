#pragma once

#include "core/screens/VQViewController.h"
#include "ui/web/VQWKWebRequest.h"

#include <QJsonObject>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QProgressBar;
class QToolButton;
class QWebEngineView;

namespace vqwkwebcontroller_detail {
class BridgePage;
}

// A page of the cloud back office shown inside the application. The owner
// hands it the address and its parameters; the screen signs them into the
// request's header fields, loads the page, follows its title and progress,
// offers back and close, and lets the cloud's own pages call back through
// "localcall" addresses: "finishPage" closes the screen, "goPay" and "print"
// hand their orders to didReceiveScriptMessageBlock. Such addresses are never
// loaded, and no address of another scheme than http(s) is ever handed to the
// desktop. Certificate errors are refused. The page address is never logged:
// it may carry a sign-in token. Main thread only.
class VQWKWebController : public VQViewController {
    Q_OBJECT
public:
    VQWKWebController(const QString& urlString, const VQWKWebRequest::Body& body, QObject* parent = nullptr);
    ~VQWKWebController() override;

    // Makes "localcall" a scheme of the web engine, so that a page's call is
    // handed to the screen (and refused) like any navigation. Call it once
    // before the application object is made.
    static void registerBridgeScheme();

    // The host whose pages may call the application: by default the area
    // configuration's web-page host ("newUserBase"), read when the screen is made.
    static QUrl defaultTrustedBase();
    QUrl trustedBase() const { return trustedBase_; }
    void setTrustedBase(const QUrl& base) { trustedBase_ = base; }

    // Builds and keeps the signed request.
    void requestWithUrlString(const QString& urlString, const VQWKWebRequest::Body& body);
    const QNetworkRequest& request() const { return request_; }
    QString urlString() const { return urlString_; }
    // The address of the last page navigation that started (bridge calls excepted).
    QString currentUrlString() const { return currentUrlString_; }

    bool isWhosesaleEdition = false; // kept for the owners; not read here
    // Supply ordering: the navigation bar is shown while the screen is.
    bool isBooking = false;
    // Called with {"goPay": orders} or {"print": orders}, or an empty object
    // when the call carried none.
    std::function<void(const QJsonObject& result)> didReceiveScriptMessageBlock;

    QWebEngineView* wkWebView();
    QProgressBar* progressView();
    QToolButton* backItem();
    QToolButton* closeItem();
    // The left bar items shown, in order.
    QList<QToolButton*> leftBarItems() const;

    void reloadWebView();
    void back();
    void forward();
    // The back item: one page back, then the close item shows beside it;
    // on the first page the screen closes.
    void backNative();
    void closeNative();
    // The same without changing the bar items.
    void backBarButtonItemClick();
    void closeBarButtonItemClick();

    // The progress and title update, run on every change of the page's
    // progress, title or history.
    void observeValue(double estimatedProgress);

    // Acts on a navigation that is about to start; false when it must not load.
    bool navigationStarts(const QUrl& url, bool mainFrame);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupWKWebView();
    void addLeftButton();
    void layoutContents();
    void popSelf();

    QString urlString_;
    QString currentUrlString_;
    VQWKWebRequest::Body body_;
    QNetworkRequest request_;
    QUrl trustedBase_;
    double estimatedProgress_ = 0;
    bool closeShown_ = false;
    QPointer<QWidget> itemsBar_;
    QPointer<QWebEngineView> wkWebView_;
    QPointer<QProgressBar> progressView_;
    QPointer<QToolButton> backItem_;
    QPointer<QToolButton> closeItem_;
};
