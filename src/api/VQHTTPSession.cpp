#include "api/VQHTTPSession.h"

#include "api/VQAPISettings.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DelayScheduler.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <mutex>

Q_LOGGING_CATEGORY(lcHttpSession, "ledrix.api.http")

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
    case VQURLErrorCode::HTTPTooManyRedirects: text = "重定向次数过多。"; break;
    case VQURLErrorCode::NotConnectedToInternet: text = "似乎已断开与互联网的连接。"; break;
    case VQURLErrorCode::BadServerResponse: text = "服务器的响应无效。"; break;
    case VQURLErrorCode::ZeroByteResource: text = "服务器没有返回数据。"; break;
    case VQURLErrorCode::CannotDecodeContentData: text = "无法识别服务器返回的数据类型。"; break;
    case VQURLErrorCode::DataLengthExceedsMaximum: text = "服务器返回的数据过大。"; break;
    case VQURLErrorCode::RedirectToOtherOrigin: text = "服务器将请求转向了其他地址，已拒绝。"; break;
    case VQURLErrorCode::SecureConnectionFailed: text = "发生了 SSL 错误，无法建立与该服务器的安全连接。"; break;
    case VQURLErrorCode::JSONReadingFailed: text = "服务器返回的数据不是有效的 JSON。"; break;
    default: text = "发生了未知错误。"; break;
    }
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

std::int64_t codeOfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return VQURLErrorCode::Cancelled;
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

namespace vqhttpsession_detail {

// Replies keep at most this much unread: the answer is taken as it arrives,
// so an answer larger than allowed is noticed without holding all of it.
constexpr qint64 kReadBufferBytes = 256 * 1024;
// Redirects followed, within the origin, before the exchange fails.
constexpr int kMaxRedirects = 10;

// The session's thread as timers and tasks reach it: it may stop (and its
// worker go) while they still hold on to it.
struct SessionThread {
    std::mutex mutex;
    bool stopped = false;
    QObject* worker = nullptr; // lives on the session's thread

    // Queues the block on the session's thread; false once it has stopped.
    bool run(std::function<void()> block)
    {
        std::lock_guard lock(mutex);
        if (stopped || !worker)
            return false;
        QMetaObject::invokeMethod(worker, std::move(block));
        return true;
    }
};

int defaultPort(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

bool isSameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace vqhttpsession_detail

struct VQHTTPTask::Impl {
    // Set before the request is handed to the session's thread, which alone
    // touches any of it from then on.
    std::shared_ptr<vqhttpsession_detail::SessionThread> session;
    VQHTTPSession::Deadline deadline{};
    std::int64_t maxAnswerBytes = 0;
    platform::DelayScheduler::Id timer = 0;
    QUrl origin;     // where the request was sent first
    QUrl url;        // where it goes now
    VQHTTPSession::Headers headers;
    QByteArray body;
    bool post = true; // false after a redirect that turns it into a GET
    int redirects = 0;
    QPointer<QNetworkReply> reply;
    // Why the exchange was ended early (a VQURLErrorCode); 0 while it was not.
    std::int64_t endedWith = 0;
    QString endedDetail;
    QByteArray answer;
    VQHTTPSession::Completion completion;
};

void VQHTTPTask::cancel()
{
    std::shared_ptr<Impl> impl = impl_;
    if (!impl || finished_.load())
        return;
    impl->session->run([impl] {
        if (impl->endedWith == 0)
            impl->endedWith = VQURLErrorCode::Cancelled;
        if (impl->reply)
            impl->reply->abort();
    });
}

struct VQHTTPSession::Impl {
    QThread thread;
    std::shared_ptr<vqhttpsession_detail::SessionThread> session =
        std::make_shared<vqhttpsession_detail::SessionThread>();
    QObject* worker = nullptr;                // lives on `thread`
    QNetworkAccessManager* manager = nullptr; // child of worker
    // Session thread only: trusted extra certificates by file.
    QString caPath;
    QList<QSslCertificate> caCertificates;

    void stop();
    QList<QSslCertificate> extraCertificates();

    // Session thread only, from here on.
    void start(const std::shared_ptr<VQHTTPTask>& task);
    void finish(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply);
    // A redirect within the request's origin is sent again from here, where
    // the deadline and the size limit still hold; Qt's own following would
    // take the request's headers (the apiKey and signatures among them) and,
    // on 307, its body to wherever the server points. False when it ended
    // the exchange instead.
    bool follow(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply, int status);
    static void complete(const std::shared_ptr<VQHTTPTask>& task, const VQHTTPResult& result);
    // Ends the exchange early for the reason given; the reply's finished()
    // then reports it.
    static void end(const std::shared_ptr<VQHTTPTask>& task, std::int64_t code, const QString& detail);
    static bool isPastDeadline(const std::shared_ptr<VQHTTPTask>& task);
    static void take(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply);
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

void VQHTTPSession::Impl::complete(const std::shared_ptr<VQHTTPTask>& task, const VQHTTPResult& result)
{
    if (task->finished_.exchange(true))
        return;
    VQHTTPTask::Impl& state = *task->impl_;
    if (state.timer)
        platform::DelayScheduler::instance().cancel(state.timer);
    state.answer.clear();
    state.body.clear();
    VQHTTPSession::Completion completion = std::move(state.completion);
    state.completion = nullptr;
    if (completion)
        completion(result);
}

void VQHTTPSession::Impl::end(const std::shared_ptr<VQHTTPTask>& task, std::int64_t code, const QString& detail)
{
    VQHTTPTask::Impl& state = *task->impl_;
    if (state.endedWith == 0) {
        state.endedWith = code;
        state.endedDetail = detail;
    }
    if (state.reply)
        state.reply->abort();
}

bool VQHTTPSession::Impl::isPastDeadline(const std::shared_ptr<VQHTTPTask>& task)
{
    return platform::Clock::monotonic() >= task->impl_->deadline;
}

void VQHTTPSession::Impl::start(const std::shared_ptr<VQHTTPTask>& task)
{
    VQHTTPTask::Impl& state = *task->impl_;
    if (task->finished_.load())
        return;
    // Waiting for this thread counts against the deadline too.
    if (state.endedWith == 0 && isPastDeadline(task))
        state.endedWith = VQURLErrorCode::TimedOut;
    if (state.endedWith != 0) {
        complete(task, VQHTTPResult{VQHTTPError::withCode(state.endedWith, state.endedDetail)});
        return;
    }
    QNetworkRequest request(state.url);
    for (const auto& header : state.headers)
        request.setRawHeader(header.first, header.second);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (state.url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        const QList<QSslCertificate> extra = extraCertificates();
        if (!extra.isEmpty())
            tls.addCaCertificates(extra);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = state.post ? manager->post(request, state.body) : manager->get(request);
    reply->setReadBufferSize(vqhttpsession_detail::kReadBufferBytes);
    state.reply = reply;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, worker, [task, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > task->impl_->maxAnswerBytes)
            end(task, VQURLErrorCode::DataLengthExceedsMaximum,
                QStringLiteral("answer of %1 bytes announced").arg(length.toLongLong()));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, worker, [task, reply] { take(task, reply); });
    QObject::connect(reply, &QNetworkReply::finished, worker, [this, task, reply] { finish(task, reply); });
}

void VQHTTPSession::Impl::take(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply)
{
    VQHTTPTask::Impl& state = *task->impl_;
    if (task->finished_.load() || state.endedWith != 0)
        return;
    // A flood of data must not push the time-out back behind it.
    if (isPastDeadline(task)) {
        end(task, VQURLErrorCode::TimedOut, QString());
        return;
    }
    // One byte past the limit is enough to know. Asking for no more than is
    // there keeps read() from setting aside room for the whole limit.
    const qint64 room = state.maxAnswerBytes - state.answer.size();
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return;
    state.answer += reply->read(std::min(available, room + 1));
    if (state.answer.size() > state.maxAnswerBytes)
        end(task, VQURLErrorCode::DataLengthExceedsMaximum,
            QStringLiteral("answer longer than %1 bytes").arg(state.maxAnswerBytes));
}

bool VQHTTPSession::Impl::follow(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply, int status)
{
    VQHTTPTask::Impl& state = *task->impl_;
    const QUrl target = state.url.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    if (!vqhttpsession_detail::isSameOrigin(state.origin, target)) {
        qCWarning(lcHttpSession) << "refused a redirect from" << state.origin.host() << "to" << target.host();
        state.endedWith = VQURLErrorCode::RedirectToOtherOrigin;
        state.endedDetail = QStringLiteral("redirected to %1").arg(target.toString(
            QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment));
        return false;
    }
    if (++state.redirects > vqhttpsession_detail::kMaxRedirects) {
        state.endedWith = VQURLErrorCode::HTTPTooManyRedirects;
        return false;
    }
    // As the platform does: 307 and 308 repeat the request as it was, the
    // others fetch the new address.
    if (status != 307 && status != 308) {
        state.post = false;
        state.body.clear();
    }
    state.url = target;
    state.answer.clear();
    start(task);
    return true;
}

void VQHTTPSession::Impl::finish(const std::shared_ptr<VQHTTPTask>& task, QNetworkReply* reply)
{
    reply->deleteLater();
    if (task->finished_.load())
        return;
    VQHTTPTask::Impl& state = *task->impl_;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const bool answered = state.endedWith == 0
        && (error == QNetworkReply::NoError || (status.isValid() && vqhttpsession_detail::isHttpStatusError(error)));
    if (answered)
        take(task, reply); // what is left unread
    if (answered && state.endedWith == 0 && vqhttpsession_detail::isRedirect(status.toInt())
        && reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()
        && follow(task, reply, status.toInt()))
        return;
    VQHTTPResult result;
    if (state.endedWith != 0) {
        result.error = VQHTTPError::withCode(state.endedWith, state.endedDetail);
    } else if (answered) {
        result.httpStatus = status.toInt();
        result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        result.body = std::move(state.answer);
    } else {
        result.error = VQHTTPError::withCode(vqhttpsession_detail::codeOfNetworkError(error), reply->errorString());
    }
    if (result.error)
        result.error->userInfo.insert(QStringLiteral("NSErrorFailingURLStringKey"),
                                      reply->url().toString(QUrl::RemoveQuery));
    complete(task, result);
}

void VQHTTPSession::Impl::stop()
{
    {
        std::lock_guard lock(session->mutex);
        if (session->stopped)
            return;
        session->stopped = true;
        session->worker = nullptr;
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
    {
        std::lock_guard lock(d->session->mutex);
        d->session->worker = d->worker;
    }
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

VQHTTPSession::Deadline VQHTTPSession::deadlineIn(double seconds)
{
    return platform::Clock::monotonic() + platform::Clock::fromSeconds(seconds);
}

std::shared_ptr<VQHTTPTask> VQHTTPSession::post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                                double timeoutSeconds, Completion completion)
{
    return post(url, headers, body, deadlineIn(timeoutSeconds), std::move(completion));
}

std::shared_ptr<VQHTTPTask> VQHTTPSession::post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                                Deadline deadline, Completion completion)
{
    auto task = std::make_shared<VQHTTPTask>();
    task->impl_ = std::make_shared<VQHTTPTask::Impl>();
    VQHTTPTask::Impl& state = *task->impl_;
    state.session = d->session;
    state.deadline = deadline;
    state.maxAnswerBytes = VQAPISettings::maxAnswerBytes();
    state.completion = std::move(completion);

    // The time-out is armed before the request is handed over, and goes
    // straight to the session's thread: busy worker threads cannot hold it up.
    std::weak_ptr<VQHTTPTask> weak = task;
    state.timer = platform::DelayScheduler::instance().schedule(deadline, [weak, session = d->session] {
        session->run([weak] {
            if (std::shared_ptr<VQHTTPTask> expired = weak.lock(); expired && !expired->finished_.load())
                Impl::end(expired, VQURLErrorCode::TimedOut, QString());
        });
    });

    state.origin = url;
    state.url = url;
    state.headers = headers;
    state.body = body;
    Impl* impl = d.get();
    const bool queued = d->session->run([impl, task] { impl->start(task); });
    if (!queued) {
        task->finished_ = true;
        platform::DelayScheduler::instance().cancel(state.timer);
        Completion finished = std::move(state.completion);
        if (finished)
            finished(VQHTTPResult{VQHTTPError::withCode(VQURLErrorCode::Cancelled)});
    }
    return task;
}
