#include "api/VQHTTPSession.h"

#include "api/VQAPISettings.h"
#include "foundation/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>

#include <mutex>

Q_LOGGING_CATEGORY(lcHttpSession, "ledrix.api.http")

struct VQHTTPTask::Impl {
    // Touched only on the session's thread.
    QPointer<QNetworkReply> reply;
    bool timedOut = false;
    bool cancelled = false;
    VQHTTPSession::Completion completion;
    QPointer<QObject> worker;
};

namespace vqhttpsession_detail {

QString describe(std::int64_t code)
{
    const char* text = nullptr;
    switch (code) {
    case VQURLErrorCode::Cancelled: text = "已取消"; break;
    case VQURLErrorCode::BadURL: text = "URL 无效。"; break;
    case VQURLErrorCode::TimedOut: text = "请求超时。"; break;
    case VQURLErrorCode::CannotConnectToHost: text = "未能连接到服务器。"; break;
    case VQURLErrorCode::NetworkConnectionLost: text = "网络连接已中断。"; break;
    case VQURLErrorCode::NotConnectedToInternet: text = "似乎已断开与互联网的连接。"; break;
    case VQURLErrorCode::BadServerResponse: text = "服务器的响应无效。"; break;
    case VQURLErrorCode::ZeroByteResource: text = "服务器没有返回数据。"; break;
    case VQURLErrorCode::CannotDecodeContentData: text = "无法识别服务器返回的数据类型。"; break;
    case VQURLErrorCode::SecureConnectionFailed: text = "发生了 SSL 错误，无法建立与该服务器的安全连接。"; break;
    case VQURLErrorCode::JSONReadingFailed: text = "服务器返回的数据不是有效的 JSON。"; break;
    default: text = "发生了未知错误。"; break;
    }
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

std::int64_t codeOfNetworkError(QNetworkReply::NetworkError error, bool timedOut)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return timedOut ? VQURLErrorCode::TimedOut : VQURLErrorCode::Cancelled;
    case QNetworkReply::TimeoutError:
        return VQURLErrorCode::TimedOut;
    case QNetworkReply::ConnectionRefusedError:
        return VQURLErrorCode::CannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
        return VQURLErrorCode::NetworkConnectionLost;
    // On a desktop a name that does not resolve, or no usable network at
    // all, is what "not connected" looks like.
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return VQURLErrorCode::NotConnectedToInternet;
    case QNetworkReply::SslHandshakeFailedError:
        return VQURLErrorCode::SecureConnectionFailed;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return VQURLErrorCode::BadServerResponse;
    default:
        return VQURLErrorCode::Unknown;
    }
}

// An HTTP status error of Qt's (4xx/5xx) is an answer, judged by its status.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    const int value = int(error);
    return (value >= 201 && value <= 299) || (value >= 401 && value <= 499);
}

} // namespace vqhttpsession_detail

VQHTTPError VQHTTPError::withCode(std::int64_t code, const QString& detail)
{
    VQHTTPError error;
    error.code = code;
    error.localizedDescription = vqhttpsession_detail::describe(code);
    if (!detail.isEmpty())
        error.userInfo.insert(QStringLiteral("detail"), detail);
    return error;
}

void VQHTTPTask::cancel()
{
    std::shared_ptr<Impl> impl = impl_;
    if (!impl || finished_.load() || !impl->worker)
        return;
    QMetaObject::invokeMethod(impl->worker.data(), [impl] {
        impl->cancelled = true;
        if (impl->reply)
            impl->reply->abort();
    });
}

struct VQHTTPSession::Impl {
    QThread thread;
    QObject* worker = nullptr;          // lives on `thread`
    QNetworkAccessManager* manager = nullptr; // child of worker
    std::mutex mutex;
    bool stopped = false;
    // Session thread only: trusted extra certificates by file.
    QString caPath;
    QList<QSslCertificate> caCertificates;

    void stop();
    void start(const std::shared_ptr<VQHTTPTask>& task, const QUrl& url, const Headers& headers,
               const QByteArray& body);
    void finish(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply);
    QList<QSslCertificate> extraCertificates();
};

QList<QSslCertificate> VQHTTPSession::Impl::extraCertificates()
{
    const QString path = VQAPISettings::extraCaCertificatesPath();
    if (path != caPath) {
        caPath = path;
        caCertificates = path.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(path, QSsl::Pem);
        if (!path.isEmpty() && caCertificates.isEmpty())
            qCWarning(lcHttpSession) << "no certificate in" << path;
        // Open connections keep the trust they were made with.
        manager->clearConnectionCache();
    }
    return caCertificates;
}

void VQHTTPSession::Impl::start(const std::shared_ptr<VQHTTPTask>& task, const QUrl& url,
                                const Headers& headers, const QByteArray& body)
{
    if (task->finished_.load())
        return;
    if (task->impl_->timedOut || task->impl_->cancelled) {
        task->finished_ = true;
        const std::int64_t code = task->impl_->timedOut ? VQURLErrorCode::TimedOut : VQURLErrorCode::Cancelled;
        VQHTTPSession::Completion completion = std::move(task->impl_->completion);
        if (completion)
            completion(VQHTTPResult{VQHTTPError::withCode(code)});
        return;
    }
    QNetworkRequest request(url);
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        const QList<QSslCertificate> extra = extraCertificates();
        if (!extra.isEmpty())
            tls.addCaCertificates(extra);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = manager->post(request, body);
    task->impl_->reply = reply;
    QObject::connect(reply, &QNetworkReply::finished, worker, [this, task, reply] { finish(task, reply); });
}

void VQHTTPSession::Impl::finish(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply)
{
    reply->deleteLater();
    if (task->finished_.exchange(true))
        return;
    VQHTTPResult result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError || (status.isValid() && vqhttpsession_detail::isHttpStatusError(error))) {
        result.httpStatus = status.toInt();
        result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        result.body = reply->readAll();
    } else {
        const std::int64_t code = vqhttpsession_detail::codeOfNetworkError(error, task->impl_->timedOut);
        result.error = VQHTTPError::withCode(code, reply->errorString());
        result.error->userInfo.insert(QStringLiteral("NSErrorFailingURLStringKey"),
                                      reply->url().toString(QUrl::RemoveQuery));
    }
    VQHTTPSession::Completion completion = std::move(task->impl_->completion);
    task->impl_->completion = nullptr;
    if (completion)
        completion(result);
}

void VQHTTPSession::Impl::stop()
{
    {
        std::lock_guard lock(mutex);
        if (stopped)
            return;
        stopped = true;
    }
    if (worker) {
        QObject* w = worker;
        QMetaObject::invokeMethod(w, [w] { delete w; }, Qt::BlockingQueuedConnection);
        worker = nullptr;
        manager = nullptr;
    }
    thread.quit();
    thread.wait();
}

VQHTTPSession::VQHTTPSession() : d(std::make_unique<Impl>())
{
    d->thread.setObjectName(QStringLiteral("HTTPSession"));
    d->thread.start();
    d->worker = new QObject;
    d->worker->moveToThread(&d->thread);
    Impl* impl = d.get();
    QMetaObject::invokeMethod(
        d->worker, [impl] { impl->manager = new QNetworkAccessManager(impl->worker); },
        Qt::BlockingQueuedConnection);
    // The thread must end while the application object still exists.
    if (QCoreApplication::instance())
        qAddPostRoutine([] { VQHTTPSession::shared().d->stop(); });
}

VQHTTPSession::~VQHTTPSession()
{
    d->stop();
}

VQHTTPSession& VQHTTPSession::shared()
{
    static VQHTTPSession session;
    return session;
}

std::shared_ptr<VQHTTPTask> VQHTTPSession::post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                                double timeoutSeconds, Completion completion)
{
    auto task = std::make_shared<VQHTTPTask>();
    task->impl_ = std::make_shared<VQHTTPTask::Impl>();
    task->impl_->completion = std::move(completion);
    QObject* worker = nullptr;
    {
        std::lock_guard lock(d->mutex);
        if (!d->stopped) {
            worker = d->worker;
            task->impl_->worker = worker;
        }
    }
    if (!worker) {
        task->finished_ = true;
        if (task->impl_->completion)
            task->impl_->completion(VQHTTPResult{VQHTTPError::withCode(VQURLErrorCode::Cancelled)});
        return task;
    }
    Impl* impl = d.get();
    QMetaObject::invokeMethod(worker, [impl, task, url, headers, body] { impl->start(task, url, headers, body); });
    std::weak_ptr<VQHTTPTask> weak = task;
    platform::DispatchQueue::global()->after(timeoutSeconds, [weak] {
        std::shared_ptr<VQHTTPTask> expired = weak.lock();
        if (!expired || expired->finished_.load() || !expired->impl_->worker)
            return;
        QMetaObject::invokeMethod(expired->impl_->worker.data(), [expired] {
            expired->impl_->timedOut = true;
            if (expired->impl_->reply)
                expired->impl_->reply->abort();
        });
    });
    return task;
}
