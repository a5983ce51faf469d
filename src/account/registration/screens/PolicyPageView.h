#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

class QNetworkReply;

// A policy page inside the registration: fetched over https only, shown as
// static text (no scripts run, no bridge to the application, no resources
// fetched beside the page), and links followed only within the page's own
// origin. Main thread only.
class PolicyPageView : public QTextBrowser {
    Q_OBJECT
public:
    // The largest page read; a longer one fails.
    static constexpr qint64 MaxPageBytes = 2 * 1024 * 1024;

    explicit PolicyPageView(QWidget* parent = nullptr);
    ~PolicyPageView() override;

    // A load that starts (the address was accepted), finishes with the page
    // shown, or fails (at once for an address that is not https).
    std::function<void()> loadStarted;
    std::function<void()> loadFinished;
    std::function<void()> loadFailed;

    // Loads the address (percent-encoded as UTF-8); a load under way is dropped.
    void load(const QString& address);
    QUrl origin() const { return origin_; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& url);
    void finished(QNetworkReply* reply);
    static bool sameOrigin(const QUrl& a, const QUrl& b);

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QUrl origin_;
    QUrl current_; // relative links resolve against it
};
