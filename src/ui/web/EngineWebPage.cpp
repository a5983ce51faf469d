#include "ui/web/EngineWebPage.h"

#include <QCoreApplication>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace enginewebpage_detail {

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
        == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// Lets the main frame go only where the page's owner sent it; frames inside
// the page (a banner's own pictures and scripts) are the page's business.
class PolicyPage final : public QWebEnginePage {
public:
    explicit PolicyPage(QObject* parent)
        : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent)
    {
        QWebEngineSettings* s = settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError& error) {
            QWebEngineCertificateError refused = error;
            refused.rejectCertificate();
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        return sameOrigin(url, origin);
    }

    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

public:
    QUrl origin;
};

} // namespace enginewebpage_detail

using namespace enginewebpage_detail;

EngineWebPage::EngineWebPage()
    : view_(new QWebEngineView)
{
    view_->setObjectName(QStringLiteral("WebPageView"));
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setPage(new PolicyPage(view_));
}

EngineWebPage::~EngineWebPage()
{
    // A view nobody adopted is ours to delete.
    if (view_ && !view_->parent())
        delete view_.data();
}

QWebEngineView* EngineWebPage::engineView() const
{
    return view_;
}

QWidget* EngineWebPage::view()
{
    return view_;
}

void EngineWebPage::loadURL(const QUrl& url)
{
    if (!view_)
        return;
    origin_ = url;
    static_cast<PolicyPage*>(view_->page())->origin = url;
    view_->load(url);
}

void EngineWebPage::prepareApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
