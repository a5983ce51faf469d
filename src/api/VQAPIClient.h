#pragma once

#include "api/VQAPIRequest.h"
#include "api/VQHTTPSession.h"
#include "core/support/VQClientVersion.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <mutex>
#include <optional>

// Turns one cloud request into a signed JSON POST, and its outcome into a
// decoded answer or a VQError, on the right threads.
//
// Secrets never reach the body of a signed request: "password" always leaves
// it, "cashierPassword" on every path but the two that need it; they go into
// the "data-signature" of the sign-ins instead. Bodies and headers are never
// logged.
class VQAPIClient {
public:
    // How a request is signed, decided by the operation's path.
    enum class SigningKind {
        Unsigned,        // registration paths: body unchanged, no signature
        Password,        // store sign-in: "data-signature" over password + body
        CashierPassword, // cashier sign-in: "data-signature" over cashier password + body
        Refresh,         // "data-token-signature" over body + time + refresh token
        Dispatch,        // area dispatch: per-request headers, no signature
        Token,           // everything else: "data-token-signature" with the access token
    };

    struct SignedRequest {
        QByteArray body;                // exactly the bytes that are signed and sent
        VQHTTPSession::Headers headers; // the per-request headers
    };

    VQAPIClient();
    VQAPIClient(const VQAPIClient&) = delete;
    VQAPIClient& operator=(const VQAPIClient&) = delete;

    const VQClientVersion& clientVersion() const { return clientVersion_; }

    // The request time-out, 30 seconds until changed. It runs from the
    // moment the client is handed the request until the whole answer is in.
    void setTimeout(double seconds) { timeout_.store(seconds); }
    double timeout() const { return timeout_.load(); }

    // Returns at once. The worker block of the request runs on the global
    // concurrent queue; `successBlockInMainThread` (answer and the worker
    // block's object) and `failureBlock` run on the main queue.
    void callPathWithUrl(const VQAPIRequest& request, VQAPIAnswerBlock successBlockInMainThread,
                         VQAPIFailureBlock failureBlock);
    // Resolves the full URL and goes on with flushCallFullPathWithUrl.
    void verifyCallPathWithUrl(const VQAPIRequest& request, VQAPIAnswerBlock afSuccessBlockInMainThread,
                               VQAPIFailureBlock failureBlock);
    void flushCallFullPathWithUrl(const QString& fullUrl, const VQAPIRequest& request,
                                  VQAPIAnswerBlock afSuccessBlockInMainThread, VQAPIFailureBlock failureBlock);

    // The body's dictionary: none for nothing, the dictionary itself, or the
    // record's parameters. A record that throws ends the request through the
    // failure block (and nullopt comes back with `failed` set).
    static std::optional<QVariantMap> getParametersFromRequestObject(const VQAPIRequestObject& requestObject,
                                                                     const VQAPIFailureBlock& failureBlock,
                                                                     bool* failed = nullptr);
    // The full URL of a context's path; null when the context has none.
    static QString getRequestUrl(const QString& url, std::int32_t context);
    // The path that decides the signature: the path as given for contexts
    // 1-7, the URL's path for a full URL.
    static QString operationPath(const VQAPIRequest& request);
    static SigningKind signingKindOfPath(const QString& operationPath);
    // The body to send and the per-request headers, signed for the path's
    // kind. nullopt when the parameters have no JSON form.
    std::optional<SignedRequest> signHttpHeadersWithURL(const QString& operationPath,
                                                        const std::optional<QVariantMap>& parameters);
    // The fixed headers and those of the last request sent.
    VQHTTPSession::Headers httpRequestHeaders() const;

    // Whether a URL may be sent to: https, or plain http to this machine only.
    static bool isAllowedUrl(const QUrl& url);

private:
    VQHTTPSession::Headers fixedHeaders() const;
    // The request with its deadline set, from now, unless it has one.
    VQAPIRequest withDeadline(const VQAPIRequest& request) const;
    void handleResult(const VQHTTPResult& result, const VQAPIRequest& request,
                      const VQAPIAnswerBlock& success, const VQAPIFailureBlock& failure);

    VQClientVersion clientVersion_;
    QByteArray clientVersionHeader_;
    std::atomic<double> timeout_{30.0};
    mutable std::mutex headersMutex_;
    VQHTTPSession::Headers lastRequestHeaders_;
};
