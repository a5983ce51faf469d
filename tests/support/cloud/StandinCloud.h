#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

// A local stand-in for the cloud back office: an HTTP/1.1 server on
// 127.0.0.1 with an ephemeral port, running on its own thread so that it
// answers whatever the test's main thread is doing.
//
// It checks every request's fixed headers and signature over the raw body the
// way the cloud does, answers the dispatch, sign-in, cashier sign-in and token
// refresh endpoints, answers registered endpoints from fixtures (JSON files in
// fixtures/, listed in fixtures/routes.json) or from a test's handler, and
// records every request for assertions. A route in routes.json may pick its
// fixture by the text of one body key ("byBodyKey" and "answers", with
// "answer" for any other value), so paged endpoints stay data-driven. Faults (an error code, HTTP 500, an
// empty, non-JSON or truncated body, an answer without "status", a delay, a
// dropped connection) are injected one request at a time, and so is
// misbehaviour a client must survive: a huge answer, one that never ends, one
// that trickles in, and a redirect.
//
// Paths are matched on their end, at a "/" boundary, ignoring leading and
// trailing slashes: "pos/v1/ticket/add" matches "/ledrix-api2/pos/v1/ticket/add/".
// Routes registered later win over earlier ones and over the fixtures.
class StandinCloud {
public:
    struct Options {
        // Serve TLS with this PEM certificate and key (see makeTestCertificate).
        bool https = false;
        QString certificatePath;
        QString keyPath;
        // When set, requests must carry exactly this "apiKey".
        QString expectedApiKey;
        // Stands for another party's service, not the cloud: requests without
        // the cloud's headers and signature are answered all the same (what
        // the cloud would miss is still listed in `problems`).
        bool partner = false;
    };

    using TimePoint = std::chrono::steady_clock::time_point;

    struct Request {
        int sequence = 0;            // 1 for the first request served
        QByteArray method;
        QString path;                // as sent, without the query
        QString query;               // decoded query text, without "?"
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;             // raw body bytes as received
        QString signatureKind;       // "none", "password", "cashierPassword", "refresh", "token", "image", "form"
        bool signatureValid = false; // headers and signature as the cloud wants them
        QStringList problems;        // what was wrong, for failure messages
        TimePoint receivedAt;
        TimePoint answeredAt;        // when the answer was written (or the connection dropped)
        qint64 answerBytes = 0;      // bytes of the answer handed to the socket so far, head included

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
        bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
        QJsonObject json() const;     // the body as a JSON object (empty when it is none)
        QString queryItem(const QString& key) const;
    };

    struct Answer {
        int httpStatus = 200;
        QByteArray body;
        QByteArray contentType = "application/json;charset=UTF-8";
        int delayMs = 0;
        QList<QPair<QByteArray, QByteArray>> headers; // further header lines

        static Answer json(const QJsonObject& object, int httpStatus = 200);
    };
    using Handler = std::function<Answer(const Request&)>;

    struct Fault {
        enum class Kind { ErrorCode, Http500, EmptyBody, NotJson, Truncated, NoStatus, Delay, Drop, Huge, Endless,
                          Slow, Redirect };
        // How an endless answer is framed: HTTP/1.1 chunks, or no length at all
        // (the answer would end when the connection closes).
        enum class Framing { Chunked, UntilClose };
        Kind kind = Kind::ErrorCode;
        int errorCode = 0;
        bool errorCodeAsText = false;
        QString message;
        int delayMs = 0;
        qint64 bytes = 0;      // Huge: the body's size; Endless: when it falls silent
        Framing framing = Framing::Chunked;
        int bytesPerTick = 0;  // Endless, Slow: 0 for as fast as the client reads
        int tickMs = 0;
        int httpStatus = 0;    // Redirect
        QString location;      // Redirect

        static Fault error(int code, const QString& message = QString());
        static Fault http500() { return {Kind::Http500}; }
        static Fault emptyBody() { return {Kind::EmptyBody}; }
        static Fault notJson() { return {Kind::NotJson}; }
        static Fault truncated() { return {Kind::Truncated}; }
        static Fault noStatus() { return {Kind::NoStatus}; }
        // Answers as usual, only later.
        static Fault delay(int ms);
        // Closes the connection without answering.
        static Fault drop() { return {Kind::Drop}; }
        // A success answer whose body is exactly `bytes` long: valid JSON, with
        // its Content-Length.
        static Fault huge(qint64 bytes);
        // A success answer that never ends: a JSON list that keeps growing,
        // sent as fast as the client reads, or `bytesPerTick` every `tickMs`.
        // After `quietAfterBytes` of body it falls silent, connection open,
        // so that a client that reads on cannot take the test machine down.
        static Fault endless(Framing framing, qint64 quietAfterBytes = 64 * 1024 * 1024, int bytesPerTick = 0,
                             int tickMs = 0);
        // The usual answer, `bytesPerTick` bytes (head included) every `tickMs`.
        static Fault slow(int bytesPerTick, int tickMs);
        // Sends the client elsewhere: `httpStatus` (301, 302, 303, 307, 308) with
        // `location` as the Location header.
        static Fault redirect(int httpStatus, const QString& location);
    };

    StandinCloud();
    explicit StandinCloud(Options options);
    ~StandinCloud();
    StandinCloud(const StandinCloud&) = delete;
    StandinCloud& operator=(const StandinCloud&) = delete;

    quint16 port() const;
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString scheme() const;
    // "scheme://127.0.0.1:port/", the base under which the dispatch path is asked.
    QString baseUrl() const;

    // Known store accounts and cashiers: sign-ins check their signatures
    // against these passwords. Every stand-in knows the account "demo"
    // (password "123456", area 1) with cashier "1001" (password "8888").
    void addAccount(const QString& account, const QString& password, int areaId = 1);
    void addCashier(const QString& account, const QString& jobNumber, const QString& password);
    // Whether the account is known (given, registered or the demo store's).
    bool hasAccount(const QString& account) const;
    // The information "auth/user/get/info/" answers for the account.
    void setAccountInfo(const QString& account, const QJsonObject& info);

    // "system/querySystemTime/" answers the stand-in's time (platform::Clock,
    // written for UTC+08:00) moved by the offset, or a fixed "systeTime" text
    // (an empty one answers empty; nullopt goes back to the clock).
    void setSystemTimeOffset(qint64 seconds);
    void setSystemTimeText(const std::optional<QString>& text);

    // The demo store of fixtures/demo_store.json, which every stand-in serves:
    // its account signs in with its password, its cashiers with theirs (model
    // 2 and the shop sign-in, whose "name" is the store password and two more
    // characters), "auth/user/get/info/" answers its information and
    // "pos/v1/sync/sync" pages its tables.
    struct DemoStore {
        struct Cashier {
            QString jobNumber;
            QString password;
            QString name;
        };
        QString account;
        QString password;
        int areaId = 1;
        QString shopName;
        QJsonObject info;
        QList<Cashier> cashiers;          // the enabled ones
        QList<QJsonObject> cashierObjects; // every "SyncCashier" row as a cloud object
        QJsonObject tables;                // cloud table name -> {"fields", "rowResults"}
        // A table's rows as cloud objects (field name -> value).
        QList<QJsonObject> objectsOf(const QString& table) const;
    };
    static DemoStore demoStore();

    // Tokens: the current pair is valid; an expired access token gets 1028.
    void setTokens(const QString& accessToken, const QString& refreshToken);
    QString accessToken() const;
    QString refreshToken() const;
    void expireAccessToken();
    int tokensIssued() const;

    // The dispatch rows of an account (default: the fixture rows pointing at
    // this stand-in). An answer without "data" when `withData` is false.
    void setDispatchRows(const QString& account, const QJsonArray& rows);
    void setDispatchWithoutData(const QString& account);
    QJsonArray defaultDispatchRows(int areaId = 1) const;

    void route(const QString& path, Handler handler);
    void routeJson(const QString& path, const QJsonObject& answer);
    void routeFixture(const QString& path, const QString& fixtureName);

    // Wallet payments: every answer of a pay-service route ("handler":
    // "payStatus" in routes.json) takes the next scripted state of its payment,
    // named by the body's "localOrderNo", the first of "localOrderNos",
    // "paymentId" or "ticketUid"; nullopt answers without "payStatus". The
    // last state repeats; a payment without a script is paid (3).
    void scriptPayStatus(const QString& payment, const QList<std::optional<int>>& states);

    // The next request whose path matches gets the fault (faults queue per path;
    // "" matches every path).
    void injectFault(const QString& path, const Fault& fault);

    // Connections accepted so far, whether or not a request came over them.
    int connectionCount() const;
    QList<Request> requests() const;
    QList<Request> requests(const QString& path) const;
    int requestCount(const QString& path = QString()) const;
    void clearRequests();

    // A fixture file's text, placeholders not yet replaced.
    static QByteArray fixtureText(const QString& name);
    // The fixture as JSON after replacing ${name} placeholders.
    static QJsonValue fixture(const QString& name, const QMap<QString, QString>& values = {});
    static QByteArray md5Hex(const QByteArray& bytes); // upper-case hex
    static bool pathMatches(const QString& path, const QString& pattern);

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

// A self-signed certificate for 127.0.0.1 and localhost, written as PEM files
// into the folder; what a test trusts to exercise TLS.
struct TestCertificate {
    QString certificatePath;
    QString keyPath;
};
TestCertificate makeTestCertificate(const QString& folder);

} // namespace testsupport
