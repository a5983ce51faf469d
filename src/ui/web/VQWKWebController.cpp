#include "ui/web/VQWKWebController.h"

#include "api/VQAPIDispatcher.h"
#include "foundation/images/ColorHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/NavigationController.h"
#include "ui/web/VQWKWebBridge.h"

#include <QCoreApplication>
#include <QList>
#include <QPalette>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QProgressBar>
#include <QToolButton>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWidget>
#include <algorithm>

namespace vqwkwebcontroller_detail {

constexpr int ItemsBarHeight = 44;
constexpr int ProgressSteps = 1000;

// One profile for every cloud page, kept in memory only: nothing of a page
// (cookies, cache, storage) is written into the data folder.
// Calls of the page to the application are never loaded: the page stays.
class RefusingSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override { job->fail(QWebEngineUrlRequestJob::RequestDenied); }
};

QWebEngineProfile* cloudPageProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->installUrlSchemeHandler("localcall", new RefusingSchemeHandler(profile));
    }
    return profile;
}

// The page of the screen: every navigation asks the screen first, and a new
// window opens in the same view.
class BridgePage final : public QWebEnginePage {
public:
    BridgePage(VQWKWebController* controller, QObject* parent)
        : QWebEnginePage(cloudPageProfile(), parent)
        , controller_(controller)
    {
        QObject::connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError& error) {
            QWebEngineCertificateError refused = error;
            refused.rejectCertificate();
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        return controller_ && controller_->navigationStarts(url, isMainFrame);
    }

    QWebEnginePage* createWindow(WebWindowType) override { return this; }

private:
    QPointer<VQWKWebController> controller_;
};

bool isPageScheme(const QString& scheme)
{
    return scheme == QLatin1String("https") || scheme == QLatin1String("http") || scheme == QLatin1String("about")
        || scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

} // namespace vqwkwebcontroller_detail

using namespace vqwkwebcontroller_detail;

VQWKWebController::VQWKWebController(const QString& urlString, const VQWKWebRequest::Body& body, QObject* parent)
    : VQViewController(parent)
    , urlString_(urlString)
    , body_(body)
    , trustedBase_(defaultTrustedBase())
{
    requestWithUrlString(urlString, body);
}

VQWKWebController::~VQWKWebController()
{
    // The page goes before the screen it asks about navigations.
    if (wkWebView_)
        wkWebView_->disconnect(this);
}

void VQWKWebController::registerBridgeScheme()
{
    // A path scheme: the engine keeps the call's text as the page wrote it.
    QWebEngineUrlScheme scheme("localcall");
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl VQWKWebController::defaultTrustedBase()
{
    const QString base = VQAPIDispatcher::dispatcher().getH5RequestUrlForUrlApi(QStringLiteral(""));
    return base.isEmpty() ? QUrl() : QUrl(base);
}

void VQWKWebController::requestWithUrlString(const QString& urlString, const VQWKWebRequest::Body& body)
{
    request_ = VQWKWebRequest::requestWithUrlString(urlString, body);
}

void VQWKWebController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQWKWebControllerView"));
    view->installEventFilter(this);
    setView(view);
}

void VQWKWebController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    addLeftButton();
    setupWKWebView();
    layoutContents();
}

void VQWKWebController::addLeftButton()
{
    // The strip of the bar items takes the colour of the status strip.
    itemsBar_ = new QWidget(view());
    itemsBar_->setObjectName(QStringLiteral("WebItemsBar"));
    itemsBar_->setAutoFillBackground(true);
    QPalette palette = itemsBar_->palette();
    palette.setColor(QPalette::Window, foundation::colorWithHexString(QStringLiteral("#0099CC"), 1));
    itemsBar_->setPalette(palette);
    backItem();
    closeItem();
    layoutContents();
}

QToolButton* VQWKWebController::backItem()
{
    if (!backItem_) {
        backItem_ = new QToolButton(itemsBar_ ? itemsBar_.data() : view());
        backItem_->setObjectName(QStringLiteral("backItem"));
        if (QFile::exists(QStringLiteral(":/images/btn_back.png")))
            backItem_->setIcon(QIcon(QStringLiteral(":/images/btn_back.png")));
        backItem_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        backItem_->setText(QStringLiteral(" ") + VQInternationalControl::localizedText(QStringLiteral("返回")));
        backItem_->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; font-size: 17px; }"));
        backItem_->setAutoRaise(true);
        connect(backItem_, &QToolButton::clicked, this, &VQWKWebController::backNative);
    }
    return backItem_;
}

QToolButton* VQWKWebController::closeItem()
{
    if (!closeItem_) {
        closeItem_ = new QToolButton(itemsBar_ ? itemsBar_.data() : view());
        closeItem_->setObjectName(QStringLiteral("closeItem"));
        closeItem_->setText(VQInternationalControl::localizedText(QStringLiteral("关闭")));
        closeItem_->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; font-size: 17px; }"));
        closeItem_->setAutoRaise(true);
        closeItem_->setVisible(closeShown_);
        connect(closeItem_, &QToolButton::clicked, this, &VQWKWebController::closeNative);
    }
    return closeItem_;
}

QList<QToolButton*> VQWKWebController::leftBarItems() const
{
    QList<QToolButton*> items;
    if (backItem_)
        items << backItem_;
    if (closeItem_ && closeShown_)
        items << closeItem_;
    return items;
}

QWebEngineView* VQWKWebController::wkWebView()
{
    if (!wkWebView_) {
        wkWebView_ = new QWebEngineView(view());
        wkWebView_->setObjectName(QStringLiteral("wkWebView"));
        wkWebView_->setPage(new BridgePage(this, wkWebView_));
    }
    return wkWebView_;
}

QProgressBar* VQWKWebController::progressView()
{
    if (!progressView_) {
        progressView_ = new QProgressBar(view());
        progressView_->setObjectName(QStringLiteral("progressView"));
        progressView_->setRange(0, ProgressSteps);
        progressView_->setValue(0);
        progressView_->setTextVisible(false);
        progressView_->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                                    "QProgressBar::chunk { background: red; }"));
    }
    return progressView_;
}

void VQWKWebController::setupWKWebView()
{
    QWebEngineView* web = wkWebView();
    QProgressBar* progress = progressView();
    progress->raise();
    connect(web, &QWebEngineView::loadProgress, this, [this](int percent) { observeValue(percent / 100.0); });
    connect(web, &QWebEngineView::titleChanged, this, [this] { observeValue(estimatedProgress_); });
    connect(web, &QWebEngineView::urlChanged, this, [this] { observeValue(estimatedProgress_); });
    connect(web, &QWebEngineView::loadFinished, this, [this] {
        if (wkWebView_)
            setTitle(wkWebView_->title());
    });
    if (request_.url().isValid()) {
        QWebEngineHttpRequest request(request_.url());
        for (const QByteArray& name : request_.rawHeaderList())
            request.setHeader(name, request_.rawHeader(name));
        web->load(request);
    }
}

void VQWKWebController::layoutContents()
{
    QWidget* root = viewIfLoaded();
    if (!root)
        return;
    const int width = root->width();
    const int top = itemsBar_ ? ItemsBarHeight : 0;
    if (itemsBar_) {
        itemsBar_->setGeometry(0, 0, width, ItemsBarHeight);
        int x = 0;
        for (QToolButton* item : leftBarItems()) {
            item->adjustSize();
            const int itemWidth = std::max(50, item->width());
            item->setGeometry(x, 0, itemWidth, ItemsBarHeight);
            x += itemWidth;
        }
    }
    if (wkWebView_)
        wkWebView_->setGeometry(0, top, width, std::max(0, root->height() - top));
    if (progressView_)
        progressView_->setGeometry(0, top, width, 1);
}

bool VQWKWebController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewIfLoaded() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        layoutContents();
    return VQViewController::eventFilter(watched, event);
}

void VQWKWebController::observeValue(double estimatedProgress)
{
    estimatedProgress_ = estimatedProgress;
    QProgressBar* progress = progressView();
    const bool done = estimatedProgress >= 1.0;
    progress->setHidden(done);
    progress->setValue(int(std::min(estimatedProgress, 1.0) * ProgressSteps));
    // The next load starts from the left.
    if (done)
        progress->setValue(0);
    if (wkWebView_)
        setTitle(wkWebView_->title());
}

void VQWKWebController::viewWillAppear(bool animated)
{
    VQViewController::viewWillAppear(animated);
    if (isBooking) {
        if (auto* navigation = navigationController())
            navigation->setNavigationBarHidden(false, animated);
    }
}

void VQWKWebController::viewWillDisappear(bool animated)
{
    VQViewController::viewWillDisappear(animated);
    if (isBooking) {
        if (auto* navigation = navigationController())
            navigation->setNavigationBarHidden(true, animated);
    }
}

void VQWKWebController::reloadWebView()
{
    if (wkWebView_)
        wkWebView_->reload();
}

void VQWKWebController::back()
{
    if (wkWebView_)
        wkWebView_->back();
}

void VQWKWebController::forward()
{
    if (wkWebView_)
        wkWebView_->forward();
}

void VQWKWebController::backNative()
{
    if (wkWebView_ && wkWebView_->history()->canGoBack()) {
        wkWebView_->back();
        closeShown_ = true;
        closeItem()->show();
        layoutContents();
        return;
    }
    popSelf();
}

void VQWKWebController::closeNative()
{
    popSelf();
}

void VQWKWebController::backBarButtonItemClick()
{
    if (wkWebView_ && wkWebView_->history()->canGoBack())
        wkWebView_->back();
    else
        popSelf();
}

void VQWKWebController::closeBarButtonItemClick()
{
    popSelf();
}

void VQWKWebController::popSelf()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (navigation && navigation->topViewController() == this)
        navigation->popViewController(true);
}

bool VQWKWebController::navigationStarts(const QUrl& url, bool mainFrame)
{
    platform::assertMainThread();
    const QString text = url.toString(QUrl::FullyEncoded);
    if (VQWKWebBridge::isBridgeAddress(text)) {
        const QUrl shown = wkWebView_ ? wkWebView_->page()->url() : QUrl();
        const VQWKWebBridge::Action action = VQWKWebBridge::getActionFromUrl(text, mainFrame, shown, trustedBase_);
        // Acted on after the engine's callback has returned: closing the
        // screen deletes the page that asks.
        QPointer<VQWKWebController> self(this);
        if (action.kind == VQWKWebBridge::Kind::FinishPage) {
            QMetaObject::invokeMethod(this, [self] {
                if (self)
                    self->popSelf();
            }, Qt::QueuedConnection);
        } else if (action.kind == VQWKWebBridge::Kind::Report) {
            QMetaObject::invokeMethod(this, [self, result = action.result] {
                if (self && self->didReceiveScriptMessageBlock)
                    self->didReceiveScriptMessageBlock(result);
            }, Qt::QueuedConnection);
        }
        return false;
    }
    // Other schemes would go to the desktop's handlers.
    if (!isPageScheme(url.scheme()))
        return false;
    if (mainFrame)
        currentUrlString_ = text;
    return true;
}
