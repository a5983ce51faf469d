#pragma once

#include "platform/dispatch/Clock.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Codes of failed HTTP exchanges, as the platform's URL loading reports them.
// All are negative, so none can be taken for a cloud answer's 200, 1027 or 1028.
namespace VQURLErrorCode {
inline constexpr std::int64_t Unknown = -1;
inline constexpr std::int64_t Cancelled = -999;
inline constexpr std::int64_t BadURL = -1000;
inline constexpr std::int64_t TimedOut = -1001;
inline constexpr std::int64_t CannotConnectToHost = -1004;
inline constexpr std::int64_t NetworkConnectionLost = -1005;
inline constexpr std::int64_t HTTPTooManyRedirects = -1007;
inline constexpr std::int64_t NotConnectedToInternet = -1009;
inline constexpr std::int64_t BadServerResponse = -1011;
inline constexpr std::int64_t ZeroByteResource = -1014;
inline constexpr std::int64_t CannotDecodeContentData = -1016;
inline constexpr std::int64_t DataLengthExceedsMaximum = -1103;
inline constexpr std::int64_t SecureConnectionFailed = -1200;
// Ours, not the platform's: the server sent the request on to another origin
// (scheme, host or port), and it was not followed, so that the request's
// headers and body never reach a host nobody chose.
inline constexpr std::int64_t RedirectToOtherOrigin = -1050;
// The answer is not readable JSON.
inline constexpr std::int64_t JSONReadingFailed = -3840;
} // namespace VQURLErrorCode

// A failed HTTP exchange: the platform error that VQError::errorWithError takes.
struct VQHTTPError {
    QString domain = QStringLiteral("NSURLErrorDomain");
    std::int64_t code = VQURLErrorCode::Unknown;
    QString localizedDescription;
    QJsonObject userInfo;

    // The error of a code, with this system's description of it.
    static VQHTTPError withCode(std::int64_t code, const QString& detail = QString());
};

// What came back: either a transport error, or an HTTP answer of any status.
struct VQHTTPResult {
    std::optional<VQHTTPError> error;
    int httpStatus = 0;
    QByteArray contentType;
    QByteArray body;
};

// How much of a request's body has gone out, as the platform's progress
// object counts it.
struct VQHTTPProgress {
    qint64 completedUnitCount = 0;
    qint64 totalUnitCount = 0;
};

// A request in flight; cancelling ends it with VQURLErrorCode::Cancelled.
class VQHTTPTask {
public:
    void cancel();
    bool isFinished() const { return finished_.load(); }

private:
    friend class VQHTTPSession;
    struct Impl;
    std::shared_ptr<Impl> impl_;
    std::atomic<bool> finished_{false};
};

// HTTP/1.1 POST over connections of our own (TCP, or TLS that verifies the
// server), on a thread of its own with an event loop, so requests progress
// whatever the main thread and the workers are doing. Completions run on that
// thread: hand real work on. Connections are kept open for the next request to
// the same origin.
//
// Every exchange is bounded: it ends with TimedOut once its deadline passes
// (connecting, sending, waiting and reading included), and with
// DataLengthExceedsMaximum as soon as the answer grows past
// VQAPISettings::maxAnswerBytes(). Either way the connection is closed at
// once: the answer is read off the socket only as it is taken, so no more of
// it arrives than the socket buffers held. Redirects are followed only within
// the request's own origin; any other ends the exchange with
// RedirectToOtherOrigin before a byte goes there.
class VQHTTPSession {
public:
    static VQHTTPSession& shared();

    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using Completion = std::function<void(const VQHTTPResult& result)>;
    // Runs on the session's thread as the body goes out; the last report
    // has the whole body.
    using Progress = std::function<void(const VQHTTPProgress& progress)>;
    // A moment on platform::Clock::monotonic().
    using Deadline = platform::Clock::Duration;

    // The moment `seconds` from now.
    static Deadline deadlineIn(double seconds);

    // Sends at once; the completion runs exactly once, also on time-out
    // (measured by platform::Clock) and on cancel. A null body sends none.
    std::shared_ptr<VQHTTPTask> post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                     double timeoutSeconds, Completion completion);
    // The same, ending by a deadline taken earlier: the caller's wait before
    // the request got here counts against it.
    std::shared_ptr<VQHTTPTask> post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                     Deadline deadline, Completion completion);
    // The same, reporting the upload's progress.
    std::shared_ptr<VQHTTPTask> post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                     double timeoutSeconds, Completion completion, Progress progress);
    std::shared_ptr<VQHTTPTask> post(const QUrl& url, const Headers& headers, const QByteArray& body,
                                     Deadline deadline, Completion completion, Progress progress);

    ~VQHTTPSession();
    VQHTTPSession(const VQHTTPSession&) = delete;
    VQHTTPSession& operator=(const VQHTTPSession&) = delete;

    struct Impl;

private:
    VQHTTPSession();
    std::unique_ptr<Impl> d;
};
