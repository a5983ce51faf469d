#include "api/VQHTTPSession.h"

#include "api/HttpAnswerReader.h"
#include "api/VQAPISettings.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DelayScheduler.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QAbstractSocket>
#include <QHash>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>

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

std::int64_t codeOfSocketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return VQURLErrorCode::CannotConnectToHost;
    case QAbstractSocket::RemoteHostClosedError:
        return VQURLErrorCode::NetworkConnectionLost;
    // On a desktop a name that does not resolve, or no usable network at
    // all, is what "not connected" looks like.
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
        return VQURLErrorCode::NotConnectedToInternet;
    case QAbstractSocket::SocketTimeoutError:
        return VQURLErrorCode::TimedOut;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return VQURLErrorCode::SecureConnectionFailed;
    default:
        return VQURLErrorCode::Unknown;
    }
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

// A connection holds at most this much unread: the answer is taken as it
// arrives, and an answer larger than allowed ends the exchange (and closes the
// connection) before the network hands over more than this and what the
// system's socket buffers hold.
constexpr qint64 kReadBufferBytes = 64 * 1024;
// Redirects followed, within the origin, before the exchange fails.
constexpr int kMaxRedirects = 10;
// Idle connections kept open per origin for the next requests.
constexpr int kMaxIdlePerOrigin = 4;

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

QString originKey(const QUrl& url)
{
    return url.scheme().toLower() + QLatin1String("://") + url.host().toLower() + QLatin1Char(':')
        + QString::number(url.port(defaultPort(url)));
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A header line cannot be split by what a value carries.
QByteArray headerSafe(QByteArray text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return text;
}

bool isFramingHeader(const QByteArray& name)
{
    static const char* const names[] = {"Host", "Content-Length", "Transfer-Encoding", "Connection"};
    for (const char* framing : names) {
        if (name.compare(framing, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray requestBytes(const QUrl& url, const VQHTTPSession::Headers& headers, const QByteArray& body, bool post)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty() || target.startsWith('?'))
        target.prepend('/');
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1 && url.port() != defaultPort(url))
        host += ':' + QByteArray::number(url.port());
    QByteArray bytes = (post ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    bool contentType = false;
    for (const auto& header : headers) {
        const QByteArray name = headerSafe(header.first).replace(':', ' ').trimmed();
        if (name.isEmpty() || isFramingHeader(name))
            continue;
        contentType = contentType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        bytes += name + ": " + headerSafe(header.second) + "\r\n";
    }
    if (post && !contentType)
        bytes += "Content-Type: application/x-www-form-urlencoded\r\n";
    if (post)
        bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "Connection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n";
    if (post)
        bytes += body;
    return bytes;
}

} // namespace vqhttpsession_detail

struct VQHTTPTask::Impl {
    std::weak_ptr<VQHTTPTask> owner;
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
    // Sent once more on a fresh connection after one closed without a byte of answer.
    bool resent = false;
    QPointer<QTcpSocket> socket;
    // The exchange's hold on the socket: its handlers go with it.
    QPointer<QObject> link;
    std::unique_ptr<HttpAnswerReader> reader;
    VQHTTPSession::Completion completion;
    // Upload progress over the body's bytes; `written` counts the request
    // bytes handed to the network since it was last written.
    VQHTTPSession::Progress progress;
    qint64 headBytes = 0;
    qint64 written = 0;
};

struct VQHTTPSession::Impl {
    QThread thread;
    std::shared_ptr<vqhttpsession_detail::SessionThread> session =
        std::make_shared<vqhttpsession_detail::SessionThread>();
    QObject* worker = nullptr; // lives on `thread`; parent of the connections
    // Session thread only: trusted extra certificates by file, and open
    // connections waiting for the next request, by origin.
    QString caPath;
    QList<QSslCertificate> caCertificates;
    QHash<QString, QList<QPointer<QTcpSocket>>> idle;

    void stop();
    QList<QSslCertificate> extraCertificates();

    // Session thread only, from here on.
    void start(const std::shared_ptr<VQHTTPTask>& task);
    QTcpSocket* connect(const QUrl& url);
    QTcpSocket* takeIdle(const QUrl& url);
    void park(const QUrl& url, QTcpSocket* socket);
    void closeIdle();
    void attach(const std::shared_ptr<VQHTTPTask>& task, QTcpSocket* socket);
    void readable(const std::shared_ptr<VQHTTPTask>& task);
    void closed(const std::shared_ptr<VQHTTPTask>& task, QAbstractSocket::SocketError error);
    void answered(const std::shared_ptr<VQHTTPTask>& task);
    // A redirect within the request's origin is sent again from here, where
    // the deadline and the size limit still hold; following it blindly would
    // take the request's headers (the apiKey and signatures among them) and,
    // on 307, its body to wherever the server points. False when it ended
    // the exchange instead.
    bool follow(const std::shared_ptr<VQHTTPTask>& task, const QByteArray& location, int status);
    static void complete(const std::shared_ptr<VQHTTPTask>& task, const VQHTTPResult& result);
    // Ends the exchange early for the reason given: the connection is closed
    // at once, so nothing more is read from it.
    static void end(const std::shared_ptr<VQHTTPTask>& task, std::int64_t code, const QString& detail);
    // Lets go of the task's connection; it is closed unless kept for reuse.
    static QTcpSocket* detach(VQHTTPTask::Impl& state);
    static bool isPastDeadline(const std::shared_ptr<VQHTTPTask>& task);
};

void VQHTTPTask::cancel()
{
    std::shared_ptr<Impl> impl = impl_;
    if (!impl || finished_.load())
        return;
    impl->session->run([weak = impl->owner] {
        if (std::shared_ptr<VQHTTPTask> task = weak.lock())
            VQHTTPSession::Impl::end(task, VQURLErrorCode::Cancelled, QString());
    });
}

QList<QSslCertificate> VQHTTPSession::Impl::extraCertificates()
{
    const QString path = VQAPISettings::extraCaCertificatesPath();
    if (path != caPath) {
        caPath = path;
        caCertificates = path.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(path, QSsl::Pem);
        if (!path.isEmpty() && caCertificates.isEmpty())
            qCWarning(lcHttpSession) << "no certificate in" << path;
        // Open connections keep the trust they were made with.
        closeIdle();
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
    state.reader.reset();
    state.body.clear();
    VQHTTPSession::Completion completion = std::move(state.completion);
    state.completion = nullptr;
    if (completion)
        completion(result);
}

QTcpSocket* VQHTTPSession::Impl::detach(VQHTTPTask::Impl& state)
{
    QTcpSocket* socket = state.socket;
    if (QObject* link = state.link) {
        if (socket)
            QObject::disconnect(socket, nullptr, link, nullptr);
        link->deleteLater();
    }
    state.socket = nullptr;
    state.link = nullptr;
    return socket;
}

void VQHTTPSession::Impl::end(const std::shared_ptr<VQHTTPTask>& task, std::int64_t code, const QString& detail)
{
    VQHTTPTask::Impl& state = *task->impl_;
    if (task->finished_.load())
        return;
    if (QTcpSocket* socket = detach(state)) {
        socket->abort();
        socket->deleteLater();
    }
    VQHTTPResult result{VQHTTPError::withCode(code, detail)};
    result.error->userInfo.insert(QStringLiteral("NSErrorFailingURLStringKey"), state.url.toString(QUrl::RemoveQuery));
    complete(task, result);
}

bool VQHTTPSession::Impl::isPastDeadline(const std::shared_ptr<VQHTTPTask>& task)
{
    return platform::Clock::monotonic() >= task->impl_->deadline;
}

QTcpSocket* VQHTTPSession::Impl::connect(const QUrl& url)
{
    const quint16 port = quint16(url.port(vqhttpsession_detail::defaultPort(url)));
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        auto* socket = new QSslSocket(worker);
        socket->setReadBufferSize(vqhttpsession_detail::kReadBufferBytes);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        const QList<QSslCertificate> extra = extraCertificates();
        if (!extra.isEmpty())
            tls.addCaCertificates(extra);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        socket->setSslConfiguration(tls);
        socket->connectToHostEncrypted(url.host(), port);
        return socket;
    }
    auto* socket = new QTcpSocket(worker);
    socket->setReadBufferSize(vqhttpsession_detail::kReadBufferBytes);
    socket->connectToHost(url.host(), port);
    return socket;
}

QTcpSocket* VQHTTPSession::Impl::takeIdle(const QUrl& url)
{
    auto found = idle.find(vqhttpsession_detail::originKey(url));
    if (found == idle.end())
        return nullptr;
    QTcpSocket* taken = nullptr;
    while (!found->isEmpty() && !taken) {
        QPointer<QTcpSocket> socket = found->takeLast();
        if (!socket)
            continue;
        // The parked handlers go; a connection the server closed meanwhile is not used.
        for (QObject* child : socket->children()) {
            if (child->objectName() == QLatin1String("idle")) {
                QObject::disconnect(socket, nullptr, child, nullptr);
                child->deleteLater();
            }
        }
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
            taken = socket;
        else
            socket->deleteLater();
    }
    if (found->isEmpty())
        idle.erase(found);
    return taken;
}

void VQHTTPSession::Impl::park(const QUrl& url, QTcpSocket* socket)
{
    QList<QPointer<QTcpSocket>>& parked = idle[vqhttpsession_detail::originKey(url)];
    parked.removeAll(nullptr);
    if (parked.size() >= vqhttpsession_detail::kMaxIdlePerOrigin) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    auto* link = new QObject(socket);
    link->setObjectName(QStringLiteral("idle"));
    // Anything from an idle connection (its close, or bytes nobody asked for) ends it.
    auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    QObject::connect(socket, &QIODevice::readyRead, link, drop);
    QObject::connect(socket, &QAbstractSocket::disconnected, link, drop);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, link, drop);
    parked.append(socket);
}

void VQHTTPSession::Impl::closeIdle()
{
    for (auto& parked : idle) {
        for (const QPointer<QTcpSocket>& socket : parked) {
            if (socket) {
                socket->abort();
                socket->deleteLater();
            }
        }
    }
    idle.clear();
}

void VQHTTPSession::Impl::start(const std::shared_ptr<VQHTTPTask>& task)
{
    VQHTTPTask::Impl& state = *task->impl_;
    if (task->finished_.load())
        return;
    // Waiting for this thread counts against the deadline too.
    if (isPastDeadline(task)) {
        end(task, VQURLErrorCode::TimedOut, QString());
        return;
    }
    const QString scheme = state.url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || state.url.host().isEmpty()) {
        end(task, VQURLErrorCode::BadURL, QString());
        return;
    }
    state.reader = std::make_unique<HttpAnswerReader>(state.maxAnswerBytes);
    QTcpSocket* socket = state.resent ? nullptr : takeIdle(state.url);
    if (!socket)
        socket = connect(state.url);
    attach(task, socket);
    const QByteArray bytes = vqhttpsession_detail::requestBytes(state.url, state.headers, state.body, state.post);
    state.headBytes = bytes.size() - (state.post ? state.body.size() : 0);
    state.written = 0;
    // Written before the connection is up, it goes out as soon as it is.
    socket->write(bytes);
}

void VQHTTPSession::Impl::attach(const std::shared_ptr<VQHTTPTask>& task, QTcpSocket* socket)
{
    VQHTTPTask::Impl& state = *task->impl_;
    auto* link = new QObject(socket);
    state.socket = socket;
    state.link = link;
    QObject::connect(socket, &QIODevice::readyRead, link, [this, task] { readable(task); });
    if (state.progress) {
        QObject::connect(socket, &QIODevice::bytesWritten, link, [task](qint64 bytes) {
            VQHTTPTask::Impl& sent = *task->impl_;
            if (task->finished_.load() || !sent.post || !sent.progress)
                return;
            sent.written += bytes;
            const qint64 total = sent.body.size();
            sent.progress(VQHTTPProgress{std::clamp<qint64>(sent.written - sent.headBytes, 0, total), total});
        });
    }
    QObject::connect(socket, &QAbstractSocket::errorOccurred, link,
                     [this, task](QAbstractSocket::SocketError error) { closed(task, error); });
    QObject::connect(socket, &QAbstractSocket::disconnected, link,
                     [this, task] { closed(task, QAbstractSocket::RemoteHostClosedError); });
}

void VQHTTPSession::Impl::readable(const std::shared_ptr<VQHTTPTask>& task)
{
    VQHTTPTask::Impl& state = *task->impl_;
    if (task->finished_.load() || !state.socket || !state.reader)
        return;
    // A flood of data must not push the time-out back behind it.
    if (isPastDeadline(task)) {
        end(task, VQURLErrorCode::TimedOut, QString());
        return;
    }
    while (state.socket && state.socket->bytesAvailable() > 0) {
        state.reader->feed(state.socket->read(vqhttpsession_detail::kReadBufferBytes));
        if (state.reader->hasFailed()) {
            end(task, state.reader->error(), state.reader->errorDetail());
            return;
        }
        if (state.reader->isDone()) {
            answered(task);
            return;
        }
    }
}

void VQHTTPSession::Impl::closed(const std::shared_ptr<VQHTTPTask>& task, QAbstractSocket::SocketError error)
{
    VQHTTPTask::Impl& state = *task->impl_;
    if (task->finished_.load() || !state.socket || !state.reader)
        return;
    // What came before the close is still the answer's.
    readable(task);
    if (task->finished_.load() || !state.socket)
        return;
    const bool dropped = error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::NetworkError;
    if (dropped && !state.reader->hasStarted() && !state.resent) {
        // A connection the server closed before answering (often one kept open
        // too long) gets the request once more, on a fresh connection.
        if (QTcpSocket* socket = detach(state)) {
            socket->abort();
            socket->deleteLater();
        }
        state.resent = true;
        start(task);
        return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError) {
        state.reader->connectionClosed();
        if (state.reader->isDone())
            answered(task);
        else
            end(task, state.reader->error(), state.reader->errorDetail());
        return;
    }
    end(task, vqhttpsession_detail::codeOfSocketError(error), state.socket->errorString());
}

void VQHTTPSession::Impl::answered(const std::shared_ptr<VQHTTPTask>& task)
{
    VQHTTPTask::Impl& state = *task->impl_;
    HttpAnswerReader& reader = *state.reader;
    const bool reusable = reader.keepsConnection() && !reader.hasLeftover();
    if (QTcpSocket* socket = detach(state)) {
        if (reusable && socket->state() == QAbstractSocket::ConnectedState) {
            park(state.url, socket);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
    const int status = reader.status();
    const QByteArray location = reader.header("Location");
    if (vqhttpsession_detail::isRedirect(status) && !location.isEmpty() && follow(task, location, status))
        return;
    if (task->finished_.load())
        return;
    VQHTTPResult result;
    result.httpStatus = status;
    result.contentType = reader.header("Content-Type");
    result.body = reader.takeBody();
    complete(task, result);
}

bool VQHTTPSession::Impl::follow(const std::shared_ptr<VQHTTPTask>& task, const QByteArray& location, int status)
{
    VQHTTPTask::Impl& state = *task->impl_;
    const QUrl target = state.url.resolved(QUrl::fromEncoded(location));
    if (!vqhttpsession_detail::isSameOrigin(state.origin, target)) {
        qCWarning(lcHttpSession) << "refused a redirect from" << state.origin.host() << "to" << target.host();
        end(task, VQURLErrorCode::RedirectToOtherOrigin,
            QStringLiteral("redirected to %1")
                .arg(target.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)));
        return false;
    }
    if (++state.redirects > vqhttpsession_detail::kMaxRedirects) {
        end(task, VQURLErrorCode::HTTPTooManyRedirects, QString());
        return false;
    }
    // As browsers do: 307 and 308 repeat the request as it was, the others
    // fetch the new address.
    if (status != 307 && status != 308) {
        state.post = false;
        state.body.clear();
    }
    state.url = target;
    state.resent = false;
    start(task);
    return true;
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
        // The connections are the worker's children and go with it.
        QMetaObject::invokeMethod(
            w,
            [this, w] {
                idle.clear();
                delete w;
            },
            Qt::BlockingQueuedConnection);
        worker = nullptr;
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
                                                double timeoutSeconds, Completion completion, Progress progress)
{
    return post(url, headers, body, deadlineIn(timeoutSeconds), std::move(completion), std::move(progress));
}

std::shared_ptr<VQHTTPTask> VQHTTPSession::post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                                Deadline deadline, Completion completion)
{
    return post(url, headers, body, deadline, std::move(completion), nullptr);
}

std::shared_ptr<VQHTTPTask> VQHTTPSession::post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                                Deadline deadline, Completion completion, Progress progress)
{
    auto task = std::make_shared<VQHTTPTask>();
    task->impl_ = std::make_shared<VQHTTPTask::Impl>();
    VQHTTPTask::Impl& state = *task->impl_;
    state.owner = task;
    state.session = d->session;
    state.deadline = deadline;
    state.maxAnswerBytes = VQAPISettings::maxAnswerBytes();
    state.completion = std::move(completion);
    state.progress = std::move(progress);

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
