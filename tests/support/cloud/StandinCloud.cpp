#include "support/cloud/StandinCloud.h"

#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#ifndef LEDRIX_STANDIN_FIXTURES
#error "LEDRIX_STANDIN_FIXTURES must name the fixtures folder"
#endif

namespace testsupport {

namespace standincloud_detail {

QString trimSlashes(const QString& path)
{
    qsizetype begin = 0;
    qsizetype end = path.size();
    while (begin < end && path.at(begin) == QLatin1Char('/'))
        ++begin;
    while (end > begin && path.at(end - 1) == QLatin1Char('/'))
        --end;
    return path.mid(begin, end - begin);
}

// Which signature the cloud expects on a path: it knows its own endpoints.
QString signatureKindOfPath(const QString& path)
{
    const auto has = [&](const char* text) { return path.contains(QLatin1String(text)); };
    if (has("userRegister/userRegisterForClient") || has("myshop/v1/account/SignIn"))
        return QStringLiteral("unsigned");
    if (has("ledrix-dispatch/dispatch/queryAreaDomainConfig.do"))
        return QStringLiteral("none");
    // Support uploads are plain multipart forms that carry only the apiKey.
    if (has("pos/v1/Log/SendFile"))
        return QStringLiteral("form");
    // Pictures on the store image host are fetched with a plain GET.
    if (has("/storeimage/"))
        return QStringLiteral("image");
    if (has("auth/user/signin") || has("auth/user/update/info"))
        return QStringLiteral("password");
    if (has("cashier/quick/signin"))
        return QStringLiteral("cashierPassword");
    if (has("auth/user/refreshAccessToken"))
        return QStringLiteral("refresh");
    return QStringLiteral("token");
}

QJsonObject failAnswer(int code, const QString& message)
{
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("fail")},
                       {QStringLiteral("errorCode"), code},
                       {QStringLiteral("message"), message}};
}

// "pos/v1/product/unPackByNeedStock": the item product's stock becomes the
// needed quantity. Item uids 5011 to 5016 stand for the cloud's unpack
// failures of those codes; 5013 (the cases do not cover the need) still
// carries the item's current stock, 0, the others no stocks.
QJsonObject unpackAnswer(const QJsonObject& body)
{
    const QJsonValue item = body.value(QStringLiteral("caseItemProductUid"));
    const qint64 itemUid = item.toInteger();
    if (itemUid >= 5011 && itemUid <= 5016) {
        QJsonObject answer = failAnswer(static_cast<int>(itemUid), QStringLiteral("拆箱失败 %1").arg(itemUid));
        if (itemUid == 5013)
            answer.insert(QStringLiteral("data"),
                          QJsonArray{QJsonObject{{QStringLiteral("productUid"), item}, {QStringLiteral("stock"), 0}}});
        return answer;
    }
    const QJsonArray stocks{QJsonObject{{QStringLiteral("productUid"), item},
                                        {QStringLiteral("stock"),
                                         body.value(QStringLiteral("atLeastNeedCaseItemProductStock"))}}};
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                       {QStringLiteral("errorCode"), 0},
                       {QStringLiteral("data"), stocks}};
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

class Server;

// A body value as the text a route is chosen by: texts as they are, numbers
// in their integer or shortest form.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const qint64 integer = value.toInteger(std::numeric_limits<qint64>::min());
        return integer != std::numeric_limits<qint64>::min() ? QString::number(integer)
                                                              : QString::number(value.toDouble(), 'g', 17);
    }
    return QString();
}

} // namespace standincloud_detail

struct StandinCloud::Impl {
    struct Account {
        QString password;
        int areaId = 1;
        QMap<QString, QString> cashiers; // job number -> password
        QString shopName;                // the shop sign-in's "name"; empty: the fixture's
        QJsonObject info;                // the store information; empty: the fixture's
    };
    struct Route {
        QString path;
        Handler handler;
    };
    struct Outcome {
        Answer answer;
        bool truncate = false;
        bool drop = false;
        // Endless or Slow: how the answer goes out over time.
        std::optional<Fault> stream;
    };

    Options options;
    QThread thread;
    standincloud_detail::Server* server = nullptr;
    quint16 port = 0;

    mutable std::recursive_mutex mutex;
    QMap<QString, Account> accounts;
    QString accessToken;
    QString refreshToken;
    QStringList expiredAccessTokens;
    int tokensIssued = 0;
    QMap<QString, QJsonArray> dispatchRows;
    qint64 systemTimeOffset = 0;
    std::optional<QString> systemTimeText;
    QJsonObject syncTables; // cloud table name -> {"fields", "rowResults"}
    QStringList dispatchWithoutData;
    QList<Route> routes;
    std::deque<std::pair<QString, Fault>> faults;
    QList<Request> requests;
    int sequence = 0;
    int connections = 0;
    QMap<QString, QList<std::optional<int>>> payScripts; // payment -> states still to answer

    Outcome serve(Request& request);
    void check(Request& request, bool& tokenExpired);
    Answer dispatch(const Request& request);
    Answer signin(const Request& request, const QString& fixtureName);
    Answer refresh(const Request& request);
    Answer shopSignin(const Request& request);
    Answer userInfo(const Request& request);
    Answer systemTime(const Request& request);
    Answer syncPage(const Request& request);
    Answer payState(const Request& request);
    void loadDemoStore();
    QString newToken(const char* kind);
    void loadRoutes();
    void answered(int sequence);
    void sent(int sequence, qint64 bytes);
};

namespace standincloud_detail {

// One client connection: parses requests with Content-Length bodies, answers
// them in order (keep-alive), and holds further input while an answer waits.
class Connection : public QObject {
public:
    Connection(StandinCloud::Impl* cloud, QTcpSocket* socket)
        : QObject(socket), cloud_(cloud), socket_(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { parse(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void parse()
    {
        while (!waiting_ && socket_ && socket_->isOpen()) {
            buffer_ += socket_->readAll();
            const qsizetype headerEnd = buffer_.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QList<QByteArray> lines = buffer_.left(headerEnd).split('\n');
            StandinCloud::Request request;
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            const QByteArray target = requestLine.value(1);
            qsizetype contentLength = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                request.headers.insert(name, value);
                if (name == "content-length")
                    contentLength = value.toLongLong();
            }
            const qsizetype total = headerEnd + 4 + contentLength;
            if (buffer_.size() < total)
                return;
            request.body = buffer_.mid(headerEnd + 4, contentLength);
            buffer_.remove(0, total);
            const qsizetype question = target.indexOf('?');
            request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
            request.query = question < 0 ? QString() : QString::fromUtf8(target.mid(question + 1));
            respond(request);
        }
    }

    void respond(StandinCloud::Request& request)
    {
        const StandinCloud::Impl::Outcome outcome = cloud_->serve(request);
        const int sequence = request.sequence;
        waiting_ = true;
        auto send = [this, outcome, sequence] {
            if (!socket_)
                return;
            if (outcome.drop) {
                waiting_ = false;
                cloud_->answered(sequence);
                socket_->abort();
                return;
            }
            using Kind = StandinCloud::Fault::Kind;
            if (outcome.stream && outcome.stream->kind == Kind::Endless) {
                // Nothing after it on this connection: waiting_ stays set.
                streamEndless(*outcome.stream, sequence);
                return;
            }
            const StandinCloud::Answer& answer = outcome.answer;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.httpStatus) + ' '
                + standincloud_detail::reasonPhrase(answer.httpStatus) + "\r\n";
            head += "Content-Type: " + answer.contentType + "\r\n";
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            for (const auto& header : answer.headers)
                head += header.first + ": " + header.second + "\r\n";
            head += outcome.truncate ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
            const QByteArray bytes =
                head + (outcome.truncate ? answer.body.left(answer.body.size() / 2) : answer.body);
            if (outcome.stream && outcome.stream->kind == Kind::Slow) {
                trickle(bytes, *outcome.stream, sequence);
                return;
            }
            waiting_ = false;
            write(bytes, sequence);
            cloud_->answered(sequence);
            if (outcome.truncate) {
                socket_->flush();
                socket_->disconnectFromHost();
                return;
            }
            parse();
        };
        if (outcome.answer.delayMs > 0)
            QTimer::singleShot(outcome.answer.delayMs, this, send);
        else
            send();
    }

    // Counts only what the socket took: once the client has hung up, nothing
    // more is sent.
    void write(const QByteArray& bytes, int sequence)
    {
        const qint64 taken = socket_->write(bytes);
        if (taken > 0)
            cloud_->sent(sequence, taken);
    }

    // A whole answer, a few bytes every tick; the connection goes on after it.
    void trickle(const QByteArray& bytes, const StandinCloud::Fault& fault, int sequence)
    {
        auto* timer = new QTimer(this);
        auto offset = std::make_shared<qsizetype>(0);
        const qsizetype step = std::max(fault.bytesPerTick, 1);
        connect(timer, &QTimer::timeout, this, [this, timer, bytes, offset, sequence, step] {
            if (!socket_)
                return;
            write(bytes.mid(*offset, step), sequence);
            *offset += step;
            if (*offset < bytes.size())
                return;
            timer->deleteLater();
            cloud_->answered(sequence);
            waiting_ = false;
            parse();
        });
        timer->start(fault.tickMs);
    }

    // A JSON list that never closes, framed as the fault says, paced by the
    // client's reading (or by a timer) so the stand-in itself holds little.
    void streamEndless(const StandinCloud::Fault& fault, int sequence)
    {
        const bool chunked = fault.framing == StandinCloud::Fault::Framing::Chunked;
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json;charset=UTF-8\r\n";
        head += chunked ? "Transfer-Encoding: chunked\r\n\r\n" : "Connection: close\r\n\r\n";
        write(head, sequence);
        cloud_->answered(sequence);

        static const QByteArray item = '"' + QByteArray(62, 'x') + "\",";
        auto pending = std::make_shared<QByteArray>(R"({"status":"success","errorCode":0,"data":[)");
        auto streamed = std::make_shared<qint64>(0);
        const qint64 quietAfter = fault.bytes;
        // Writes up to `limit` body bytes; false once the stream fell silent.
        auto pump = [this, chunked, pending, streamed, quietAfter, sequence](qint64 limit) {
            if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState || *streamed >= quietAfter)
                return false;
            while (pending->size() < limit)
                *pending += item;
            const QByteArray piece = pending->left(std::min<qint64>(limit, quietAfter - *streamed));
            pending->remove(0, piece.size());
            *streamed += piece.size();
            write(chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece, sequence);
            return *streamed < quietAfter;
        };
        if (fault.tickMs > 0) {
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [timer, pump, step = fault.bytesPerTick] {
                if (!pump(std::max(step, 1)))
                    timer->stop();
            });
            timer->start(fault.tickMs);
            return;
        }
        constexpr qint64 kBlock = 16 * 1024;
        auto fill = [this, pump] {
            while (socket_ && socket_->bytesToWrite() < 4 * kBlock) {
                if (!pump(kBlock))
                    return;
            }
        };
        connect(socket_, &QAbstractSocket::bytesWritten, this, fill);
        fill();
    }

    StandinCloud::Impl* cloud_;
    QPointer<QTcpSocket> socket_;
    QByteArray buffer_;
    bool waiting_ = false;
};

class Server : public QTcpServer {
public:
    explicit Server(StandinCloud::Impl* cloud) : cloud_(cloud)
    {
        if (cloud->options.https) {
            QFile certFile(cloud->options.certificatePath);
            if (certFile.open(QIODevice::ReadOnly))
                certificate_ = QSslCertificate(&certFile, QSsl::Pem);
            QFile keyFile(cloud->options.keyPath);
            if (keyFile.open(QIODevice::ReadOnly))
                key_ = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
        }
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        {
            std::lock_guard lock(cloud_->mutex);
            ++cloud_->connections;
        }
        QTcpSocket* socket = nullptr;
        if (cloud_->options.https) {
            auto* ssl = new QSslSocket(this);
            if (!ssl->setSocketDescriptor(descriptor)) {
                delete ssl;
                return;
            }
            ssl->setLocalCertificate(certificate_);
            ssl->setPrivateKey(key_);
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
        }
        new Connection(cloud_, socket);
    }

private:
    StandinCloud::Impl* cloud_;
    QSslCertificate certificate_;
    QSslKey key_;
};

} // namespace standincloud_detail

// ---- Requests and answers ---------------------------------------------------

QJsonObject StandinCloud::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QString StandinCloud::Request::queryItem(const QString& key) const
{
    return QUrlQuery(query).queryItemValue(key, QUrl::FullyDecoded);
}

StandinCloud::Answer StandinCloud::Answer::json(const QJsonObject& object, int httpStatus)
{
    Answer answer;
    answer.httpStatus = httpStatus;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

StandinCloud::Fault StandinCloud::Fault::error(int code, const QString& message)
{
    Fault fault;
    fault.kind = Kind::ErrorCode;
    fault.errorCode = code;
    fault.message = message.isNull() ? QStringLiteral("error %1").arg(code) : message;
    return fault;
}

StandinCloud::Fault StandinCloud::Fault::huge(qint64 bytes)
{
    Fault fault;
    fault.kind = Kind::Huge;
    fault.bytes = bytes;
    return fault;
}

StandinCloud::Fault StandinCloud::Fault::endless(Framing framing, qint64 quietAfterBytes, int bytesPerTick, int tickMs)
{
    Fault fault;
    fault.kind = Kind::Endless;
    fault.framing = framing;
    fault.bytes = quietAfterBytes;
    fault.bytesPerTick = bytesPerTick;
    fault.tickMs = tickMs;
    return fault;
}

StandinCloud::Fault StandinCloud::Fault::slow(int bytesPerTick, int tickMs)
{
    Fault fault;
    fault.kind = Kind::Slow;
    fault.bytesPerTick = bytesPerTick;
    fault.tickMs = tickMs;
    return fault;
}

StandinCloud::Fault StandinCloud::Fault::redirect(int httpStatus, const QString& location)
{
    Fault fault;
    fault.kind = Kind::Redirect;
    fault.httpStatus = httpStatus;
    fault.location = location;
    return fault;
}

StandinCloud::Fault StandinCloud::Fault::delay(int ms)
{
    Fault fault;
    fault.kind = Kind::Delay;
    fault.delayMs = ms;
    return fault;
}

// ---- Serving ----------------------------------------------------------------

QString StandinCloud::Impl::newToken(const char* kind)
{
    ++tokensIssued;
    return QStringLiteral("%1-%2-%3")
        .arg(QLatin1String(kind))
        .arg(tokensIssued)
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

void StandinCloud::Impl::check(Request& request, bool& tokenExpired)
{
    tokenExpired = false;
    const QString kind = request.signatureKind;
    if (kind == QLatin1String("image")) {
        if (request.method != "GET")
            request.problems << QStringLiteral("method %1").arg(QString::fromLatin1(request.method));
        return;
    }
    auto need = [&](const char* name) {
        if (!request.hasHeader(name))
            request.problems << QStringLiteral("missing header %1").arg(QLatin1String(name));
    };
    if (kind == QLatin1String("form")) {
        need("apiKey");
        need("Content-Type");
        if (!options.expectedApiKey.isEmpty() && request.header("apiKey") != options.expectedApiKey.toUtf8())
            request.problems << QStringLiteral("wrong apiKey");
        if (request.method != "POST")
            request.problems << QStringLiteral("method %1").arg(QString::fromLatin1(request.method));
        return;
    }
    need("apiKey");
    need("clientVersion");
    need("Content-Type");
    need("Accept");
    if (!options.expectedApiKey.isEmpty()
        && request.header("apiKey") != options.expectedApiKey.toUtf8())
        request.problems << QStringLiteral("wrong apiKey");
    if (request.method != "POST")
        request.problems << QStringLiteral("method %1").arg(QString::fromLatin1(request.method));
    if (kind == QLatin1String("unsigned"))
        return;
    need("deviceNumber");
    need("time-stamp");
    need("clientDeviceName");

    const QByteArray body = request.body;
    const QByteArray time = request.header("time-stamp");
    const QJsonObject json = request.json();
    const QByteArray dataSignature = request.header("data-signature");
    const QByteArray tokenSignature = request.header("data-token-signature");
    auto mustLack = [&](const char* header) {
        if (request.hasHeader(header))
            request.problems << QStringLiteral("unexpected header %1").arg(QLatin1String(header));
    };
    auto mustLackKey = [&](const char* key) {
        if (json.contains(QLatin1String(key)))
            request.problems << QStringLiteral("body carries %1").arg(QLatin1String(key));
    };

    if (kind == QLatin1String("none")) {
        mustLack("data-signature");
        mustLack("data-token-signature");
    } else if (kind == QLatin1String("password") || kind == QLatin1String("cashierPassword")) {
        mustLack("data-token-signature");
        mustLackKey("password");
        mustLackKey("cashierPassword");
        const QString account = json.value(QStringLiteral("account")).toString();
        QString secret;
        bool known = accounts.contains(account);
        if (known && kind == QLatin1String("password")) {
            secret = accounts.value(account).password;
        } else if (known) {
            const QString job = json.value(QStringLiteral("cashierJobNumber")).toString();
            known = accounts.value(account).cashiers.contains(job);
            secret = accounts.value(account).cashiers.value(job);
        }
        if (!known)
            request.problems << QStringLiteral("unknown account or cashier");
        else if (dataSignature != StandinCloud::md5Hex(secret.toUtf8() + body))
            request.problems << QStringLiteral("data-signature does not match");
    } else {
        mustLack("data-signature");
        mustLackKey("password");
        const bool refresh = kind == QLatin1String("refresh");
        const QString token = refresh ? refreshToken : accessToken;
        const auto signedWith = [&](const QString& t) {
            return !t.isEmpty() && tokenSignature == StandinCloud::md5Hex(body + time + t.toUtf8());
        };
        if (!signedWith(token)) {
            bool expired = false;
            if (!refresh) {
                for (const QString& old : expiredAccessTokens)
                    expired = expired || signedWith(old);
            }
            if (expired)
                tokenExpired = true;
            else
                request.problems << QStringLiteral("data-token-signature does not match");
        }
    }
}

StandinCloud::Answer StandinCloud::Impl::dispatch(const Request& request)
{
    const QString account = request.queryItem(QStringLiteral("account"));
    if (dispatchWithoutData.contains(account))
        return Answer::json({{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}});
    QJsonArray rows;
    if (dispatchRows.contains(account)) {
        rows = dispatchRows.value(account);
    } else {
        const QMap<QString, QString> values{{QStringLiteral("scheme"), options.https ? QStringLiteral("https") : QStringLiteral("http")},
                                            {QStringLiteral("host"), QStringLiteral("127.0.0.1")},
                                            {QStringLiteral("port"), QString::number(port)},
                                            {QStringLiteral("areaid"), QString::number(accounts.value(account).areaId)}};
        rows = StandinCloud::fixture(QStringLiteral("dispatch_rows.json"), values).toArray();
    }
    return Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                         {QStringLiteral("errorCode"), 0},
                         {QStringLiteral("data"), rows}});
}

StandinCloud::Answer StandinCloud::Impl::signin(const Request& request, const QString& fixtureName)
{
    if (!request.signatureValid)
        return Answer::json(standincloud_detail::failAnswer(1004, QStringLiteral("账号或密码错误")));
    if (!accessToken.isEmpty())
        expiredAccessTokens << accessToken;
    accessToken = newToken("access");
    refreshToken = newToken("refresh");
    const QJsonObject body = request.json();
    const QMap<QString, QString> values{{QStringLiteral("accessToken"), accessToken},
                                        {QStringLiteral("refreshToken"), refreshToken},
                                        {QStringLiteral("account"), body.value(QStringLiteral("account")).toString()},
                                        {QStringLiteral("jobNumber"), body.value(QStringLiteral("cashierJobNumber")).toString()}};
    return Answer::json(StandinCloud::fixture(fixtureName, values).toObject());
}

StandinCloud::Answer StandinCloud::Impl::refresh(const Request& request)
{
    if (!request.signatureValid)
        return Answer::json(standincloud_detail::failAnswer(1027, QStringLiteral("登录已失效")));
    if (!accessToken.isEmpty())
        expiredAccessTokens << accessToken;
    accessToken = newToken("access");
    return Answer::json(StandinCloud::fixture(QStringLiteral("refresh.json"), {{QStringLiteral("accessToken"), accessToken}}).toObject());
}

StandinCloud::Answer StandinCloud::Impl::shopSignin(const Request& request)
{
    const QJsonObject body = request.json();
    const QString accountAndJob = body.value(QStringLiteral("account")).toString();
    const qsizetype colon = accountAndJob.lastIndexOf(QLatin1Char(':'));
    const Account account = accounts.value(accountAndJob.left(colon));
    if (account.shopName.isEmpty())
        return Answer::json(StandinCloud::fixture(QStringLiteral("shop_signin.json")).toObject());
    const QString job = colon < 0 ? QString() : accountAndJob.mid(colon + 1);
    if (!account.cashiers.contains(job) || account.cashiers.value(job) != body.value(QStringLiteral("password")).toString())
        return Answer::json(standincloud_detail::failAnswer(1004, QStringLiteral("工号或密码错误")));
    return Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                         {QStringLiteral("errorCode"), 0},
                         {QStringLiteral("name"), account.shopName}});
}

StandinCloud::Answer StandinCloud::Impl::userInfo(const Request& request)
{
    const QJsonObject info = accounts.value(request.json().value(QStringLiteral("account")).toString()).info;
    if (info.isEmpty())
        return Answer::json(StandinCloud::fixture(QStringLiteral("user_info.json")).toObject());
    return Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                         {QStringLiteral("errorCode"), 0},
                         {QStringLiteral("data"), info}});
}

StandinCloud::Answer StandinCloud::Impl::systemTime(const Request&)
{
    // The cloud tells its time in UTC+08:00, whatever the zone it runs in.
    QString text = systemTimeText.value_or(QString());
    if (!systemTimeText) {
        const QDateTime cloudNow = platform::Clock::now().addSecs(systemTimeOffset);
        text = cloudNow.toUTC().addSecs(8 * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return Answer::json(
        {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}, {QStringLiteral("systeTime"), text}});
}

StandinCloud::Answer StandinCloud::Impl::syncPage(const Request& request)
{
    // One "select" item a page; its rows from limitStart, at most limitSize.
    QJsonValue definition = request.json().value(QStringLiteral("syncDefinition"));
    if (definition.isString())
        definition = QJsonDocument::fromJson(definition.toString().toUtf8()).object();
    const QJsonObject item = definition.toObject().value(QStringLiteral("syncDefinitionItems")).toArray().first().toObject();
    const QJsonObject table = syncTables.value(item.value(QStringLiteral("entityName")).toString()).toObject();
    const QJsonArray rows = table.value(QStringLiteral("rowResults")).toArray();
    const qsizetype start = std::max<qint64>(0, item.value(QStringLiteral("limitStart")).toInteger());
    const qint64 size = item.contains(QStringLiteral("limitSize")) ? item.value(QStringLiteral("limitSize")).toInteger() : rows.size();
    QJsonArray page;
    for (qsizetype i = start; i < rows.size() && i - start < size; ++i)
        page.append(rows.at(i));
    const QJsonObject result{{QStringLiteral("fields"), table.value(QStringLiteral("fields")).toArray()},
                             {QStringLiteral("rowResults"), page}};
    const QJsonObject executed{{QStringLiteral("itemId"), item.value(QStringLiteral("id")).toInteger()},
                               {QStringLiteral("result"), result}};
    return Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                         {QStringLiteral("errorCode"), 0},
                         {QStringLiteral("data"),
                          QJsonObject{{QStringLiteral("syncDefinitionItemExecuteResults"), QJsonArray{executed}}}}});
}

void StandinCloud::Impl::loadDemoStore()
{
    const StandinCloud::DemoStore demo = StandinCloud::demoStore();
    Account& account = accounts[demo.account];
    account.password = demo.password;
    account.areaId = demo.areaId;
    account.shopName = demo.shopName;
    account.info = demo.info;
    for (const DemoStore::Cashier& cashier : demo.cashiers)
        account.cashiers.insert(cashier.jobNumber, cashier.password);
    syncTables = demo.tables;
}

StandinCloud::Impl::Outcome StandinCloud::Impl::serve(Request& request)
{
    std::lock_guard lock(mutex);
    request.sequence = ++sequence;
    request.receivedAt = std::chrono::steady_clock::now();
    request.signatureKind = standincloud_detail::signatureKindOfPath(request.path);
    bool tokenExpired = false;
    check(request, tokenExpired);
    request.signatureValid = request.problems.isEmpty();
    requests.append(request);

    Outcome outcome;
    std::optional<Fault> fault;
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        if (it->first.isEmpty() || StandinCloud::pathMatches(request.path, it->first)) {
            fault = it->second;
            faults.erase(it);
            break;
        }
    }
    if (fault) {
        using Kind = Fault::Kind;
        switch (fault->kind) {
        case Kind::ErrorCode: {
            QJsonObject answer = standincloud_detail::failAnswer(fault->errorCode, fault->message);
            if (fault->errorCodeAsText)
                answer.insert(QStringLiteral("errorCode"), QString::number(fault->errorCode));
            outcome.answer = Answer::json(answer);
            return outcome;
        }
        case Kind::Http500:
            outcome.answer.httpStatus = 500;
            outcome.answer.contentType = "text/html";
            outcome.answer.body = "<html><body>Internal Server Error</body></html>";
            return outcome;
        case Kind::EmptyBody:
            outcome.answer.body.clear();
            return outcome;
        case Kind::NotJson:
            outcome.answer.contentType = "text/html";
            outcome.answer.body = "<html><body>gateway</body></html>";
            return outcome;
        case Kind::NoStatus:
            outcome.answer = Answer::json({{QStringLiteral("data"), QJsonObject{}}});
            return outcome;
        case Kind::Drop:
            outcome.drop = true;
            return outcome;
        case Kind::Huge: {
            const QByteArray open = R"({"status":"success","errorCode":0,"data":{"pad":")";
            const QByteArray close = R"("}})";
            const qint64 pad = std::max<qint64>(0, fault->bytes - open.size() - close.size());
            outcome.answer.body = open + QByteArray(pad, 'x') + close;
            return outcome;
        }
        case Kind::Endless:
            outcome.stream = fault;
            return outcome;
        case Kind::Redirect:
            outcome.answer.httpStatus = fault->httpStatus;
            outcome.answer.contentType = "text/html";
            outcome.answer.body = "<html><body>Moved</body></html>";
            outcome.answer.headers.append({"Location", fault->location.toUtf8()});
            return outcome;
        case Kind::Truncated:
            outcome.truncate = true;
            break;
        case Kind::Slow:
            outcome.stream = fault;
            break;
        case Kind::Delay:
            break;
        }
    }

    if (tokenExpired) {
        outcome.answer = Answer::json(standincloud_detail::failAnswer(1028, QStringLiteral("token已过期")));
    } else {
        const Route* match = nullptr;
        for (qsizetype i = routes.size() - 1; i >= 0 && !match; --i) {
            if (StandinCloud::pathMatches(request.path, routes.at(i).path))
                match = &routes.at(i);
        }
        const bool signin = request.signatureKind == QLatin1String("password")
            || request.signatureKind == QLatin1String("cashierPassword")
            || request.signatureKind == QLatin1String("refresh");
        if (!request.signatureValid && !signin && !options.partner)
            outcome.answer = Answer::json(standincloud_detail::failAnswer(4001, QStringLiteral("签名校验失败")));
        else if (match)
            outcome.answer = match->handler(request);
        else {
            outcome.answer.httpStatus = 404;
            outcome.answer.contentType = "text/html";
            outcome.answer.body = "<html><body>Not Found</body></html>";
        }
    }
    if (fault && fault->kind == Fault::Kind::Delay)
        outcome.answer.delayMs += fault->delayMs;
    return outcome;
}

// ---- Wallet payments --------------------------------------------------------

StandinCloud::Answer StandinCloud::Impl::payState(const Request& request)
{
    const QJsonObject body = request.json();
    QString payment = standincloud_detail::textOf(body.value(QStringLiteral("localOrderNo")));
    if (payment.isEmpty())
        payment = standincloud_detail::textOf(body.value(QStringLiteral("localOrderNos")).toArray().first());
    if (payment.isEmpty())
        payment = standincloud_detail::textOf(body.value(QStringLiteral("paymentId")));
    if (payment.isEmpty())
        payment = standincloud_detail::textOf(body.value(QStringLiteral("ticketUid")));
    std::optional<int> state = 3;
    {
        std::lock_guard lock(mutex);
        const auto found = payScripts.find(payment);
        if (found != payScripts.end() && !found->isEmpty()) {
            state = found->size() > 1 ? found->takeFirst() : found->first();
        }
    }
    QJsonObject result{{QStringLiteral("localOrderNo"), payment.isEmpty() ? QStringLiteral("L-1") : payment},
                       {QStringLiteral("externalOrderNo"), QString(QStringLiteral("E-") + payment)}};
    if (state)
        result.insert(QStringLiteral("payStatus"), *state);
    return Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                         {QStringLiteral("errorCode"), 0},
                         {QStringLiteral("result"), result}});
}

void StandinCloud::Impl::answered(int sequence)
{
    std::lock_guard lock(mutex);
    for (Request& request : requests) {
        if (request.sequence == sequence)
            request.answeredAt = std::chrono::steady_clock::now();
    }
}

void StandinCloud::Impl::sent(int sequence, qint64 bytes)
{
    std::lock_guard lock(mutex);
    for (qsizetype i = requests.size() - 1; i >= 0; --i) {
        if (requests.at(i).sequence == sequence) {
            requests[i].answerBytes += bytes;
            return;
        }
    }
}

void StandinCloud::Impl::loadRoutes()
{
    const QJsonArray list = QJsonDocument::fromJson(StandinCloud::fixtureText(QStringLiteral("routes.json"))).array();
    for (const QJsonValue& value : list) {
        const QJsonObject route = value.toObject();
        const QString path = route.value(QStringLiteral("path")).toString();
        const QString handler = route.value(QStringLiteral("handler")).toString();
        const QString answer = route.value(QStringLiteral("answer")).toString();
        Handler h;
        if (handler == QLatin1String("dispatch"))
            h = [this](const Request& r) { return dispatch(r); };
        else if (handler == QLatin1String("signin"))
            h = [this](const Request& r) { return signin(r, QStringLiteral("signin.json")); };
        else if (handler == QLatin1String("quickSignin"))
            h = [this](const Request& r) { return signin(r, QStringLiteral("quick_signin.json")); };
        else if (handler == QLatin1String("refresh"))
            h = [this](const Request& r) { return refresh(r); };
        else if (handler == QLatin1String("unpackByNeedStock"))
            h = [](const Request& r) { return Answer::json(standincloud_detail::unpackAnswer(r.json())); };
        else if (handler == QLatin1String("shopSignin"))
            h = [this](const Request& r) { return shopSignin(r); };
        else if (handler == QLatin1String("userInfo"))
            h = [this](const Request& r) { return userInfo(r); };
        else if (handler == QLatin1String("systemTime"))
            h = [this](const Request& r) { return systemTime(r); };
        else if (handler == QLatin1String("syncPage"))
            h = [this](const Request& r) { return syncPage(r); };
        else if (handler == QLatin1String("payStatus"))
            h = [this](const Request& r) { return payState(r); };
        else if (route.contains(QStringLiteral("byBodyKey"))) {
            // One fixture per value of a body key (paged answers); "answer"
            // for any other value.
            const QString key = route.value(QStringLiteral("byBodyKey")).toString();
            const QJsonObject answers = route.value(QStringLiteral("answers")).toObject();
            h = [key, answers, answer](const Request& r) {
                const QString value = standincloud_detail::textOf(r.json().value(key));
                const QString name = answers.value(value).toString(answer);
                return Answer::json(StandinCloud::fixture(name).toObject());
            };
        } else if (!answer.isEmpty())
            h = [answer](const Request&) { return Answer::json(StandinCloud::fixture(answer).toObject()); };
        if (h)
            routes.append({path, std::move(h)});
    }
}

// ---- Public face ------------------------------------------------------------

StandinCloud::StandinCloud() : StandinCloud(Options()) {}

StandinCloud::StandinCloud(Options options) : d(std::make_unique<Impl>())
{
    d->options = std::move(options);
    d->accounts.insert(QStringLiteral("demo"), Impl::Account{QStringLiteral("123456"), 1, {{QStringLiteral("1001"), QStringLiteral("8888")}}, {}, {}});
    d->loadDemoStore();
    d->loadRoutes();
    d->thread.setObjectName(QStringLiteral("StandinCloud"));
    d->thread.start();
    d->server = new standincloud_detail::Server(d.get());
    d->server->moveToThread(&d->thread);
    Impl* impl = d.get();
    QMetaObject::invokeMethod(
        d->server,
        [impl] {
            if (impl->server->listen(QHostAddress::LocalHost, 0))
                impl->port = impl->server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (d->port == 0)
        qFatal("stand-in cloud: cannot listen on 127.0.0.1");
}

StandinCloud::~StandinCloud()
{
    Impl* impl = d.get();
    QMetaObject::invokeMethod(
        d->server,
        [impl] {
            impl->server->close();
            delete impl->server; // its connections and sockets go with it
            impl->server = nullptr;
        },
        Qt::BlockingQueuedConnection);
    d->thread.quit();
    d->thread.wait();
}

quint16 StandinCloud::port() const { return d->port; }

QString StandinCloud::scheme() const
{
    return d->options.https ? QStringLiteral("https") : QStringLiteral("http");
}

QString StandinCloud::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(scheme()).arg(d->port);
}

void StandinCloud::addAccount(const QString& account, const QString& password, int areaId)
{
    std::lock_guard lock(d->mutex);
    Impl::Account& entry = d->accounts[account];
    entry.password = password;
    entry.areaId = areaId;
}

void StandinCloud::addCashier(const QString& account, const QString& jobNumber, const QString& password)
{
    std::lock_guard lock(d->mutex);
    d->accounts[account].cashiers.insert(jobNumber, password);
}

bool StandinCloud::hasAccount(const QString& account) const
{
    std::lock_guard lock(d->mutex);
    return d->accounts.contains(account);
}

void StandinCloud::setAccountInfo(const QString& account, const QJsonObject& info)
{
    std::lock_guard lock(d->mutex);
    d->accounts[account].info = info;
}

void StandinCloud::setSystemTimeOffset(qint64 seconds)
{
    std::lock_guard lock(d->mutex);
    d->systemTimeOffset = seconds;
}

void StandinCloud::setSystemTimeText(const std::optional<QString>& text)
{
    std::lock_guard lock(d->mutex);
    d->systemTimeText = text;
}

StandinCloud::DemoStore StandinCloud::demoStore()
{
    const QJsonObject fixture = StandinCloud::fixture(QStringLiteral("demo_store.json")).toObject();
    DemoStore demo;
    demo.account = fixture.value(QStringLiteral("account")).toString();
    demo.password = fixture.value(QStringLiteral("password")).toString();
    demo.areaId = fixture.value(QStringLiteral("areaId")).toInt(1);
    demo.shopName = fixture.value(QStringLiteral("shopName")).toString();
    demo.info = fixture.value(QStringLiteral("info")).toObject();
    demo.tables = fixture.value(QStringLiteral("tables")).toObject();
    demo.cashierObjects = demo.objectsOf(QStringLiteral("SyncCashier"));
    for (const QJsonObject& cashier : std::as_const(demo.cashierObjects)) {
        if (cashier.value(QStringLiteral("enable")).toInt() == 1)
            demo.cashiers.append({cashier.value(QStringLiteral("jobNumber")).toString(),
                                  cashier.value(QStringLiteral("password")).toString(),
                                  cashier.value(QStringLiteral("name")).toString()});
    }
    return demo;
}

QList<QJsonObject> StandinCloud::DemoStore::objectsOf(const QString& table) const
{
    const QJsonObject t = tables.value(table).toObject();
    const QJsonArray fields = t.value(QStringLiteral("fields")).toArray();
    QList<QJsonObject> objects;
    for (const QJsonValue& row : t.value(QStringLiteral("rowResults")).toArray()) {
        const QJsonArray values = row.toObject().value(QStringLiteral("values")).toArray();
        QJsonObject object;
        for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i)
            object.insert(fields.at(i).toObject().value(QStringLiteral("name")).toString(), values.at(i));
        objects.append(object);
    }
    return objects;
}

void StandinCloud::setTokens(const QString& accessToken, const QString& refreshToken)
{
    std::lock_guard lock(d->mutex);
    d->accessToken = accessToken;
    d->refreshToken = refreshToken;
}

QString StandinCloud::accessToken() const
{
    std::lock_guard lock(d->mutex);
    return d->accessToken;
}

QString StandinCloud::refreshToken() const
{
    std::lock_guard lock(d->mutex);
    return d->refreshToken;
}

void StandinCloud::expireAccessToken()
{
    std::lock_guard lock(d->mutex);
    if (!d->accessToken.isEmpty())
        d->expiredAccessTokens << d->accessToken;
    d->accessToken.clear();
}

int StandinCloud::tokensIssued() const
{
    std::lock_guard lock(d->mutex);
    return d->tokensIssued;
}

void StandinCloud::setDispatchRows(const QString& account, const QJsonArray& rows)
{
    std::lock_guard lock(d->mutex);
    d->dispatchWithoutData.removeAll(account);
    d->dispatchRows.insert(account, rows);
}

void StandinCloud::setDispatchWithoutData(const QString& account)
{
    std::lock_guard lock(d->mutex);
    d->dispatchWithoutData << account;
}

QJsonArray StandinCloud::defaultDispatchRows(int areaId) const
{
    return fixture(QStringLiteral("dispatch_rows.json"),
                   {{QStringLiteral("scheme"), scheme()},
                    {QStringLiteral("host"), host()},
                    {QStringLiteral("port"), QString::number(d->port)},
                    {QStringLiteral("areaid"), QString::number(areaId)}})
        .toArray();
}

void StandinCloud::route(const QString& path, Handler handler)
{
    std::lock_guard lock(d->mutex);
    d->routes.append({path, std::move(handler)});
}

void StandinCloud::routeJson(const QString& path, const QJsonObject& answer)
{
    route(path, [answer](const Request&) { return Answer::json(answer); });
}

void StandinCloud::routeFixture(const QString& path, const QString& fixtureName)
{
    route(path, [fixtureName](const Request&) { return Answer::json(fixture(fixtureName).toObject()); });
}

void StandinCloud::scriptPayStatus(const QString& payment, const QList<std::optional<int>>& states)
{
    std::lock_guard lock(d->mutex);
    d->payScripts.insert(payment, states);
}

void StandinCloud::injectFault(const QString& path, const Fault& fault)
{
    std::lock_guard lock(d->mutex);
    d->faults.emplace_back(path, fault);
}

int StandinCloud::connectionCount() const
{
    std::lock_guard lock(d->mutex);
    return d->connections;
}

QList<StandinCloud::Request> StandinCloud::requests() const
{
    std::lock_guard lock(d->mutex);
    return d->requests;
}

QList<StandinCloud::Request> StandinCloud::requests(const QString& path) const
{
    QList<Request> result;
    for (const Request& request : requests()) {
        if (pathMatches(request.path, path))
            result.append(request);
    }
    return result;
}

int StandinCloud::requestCount(const QString& path) const
{
    return int(path.isEmpty() ? requests().size() : requests(path).size());
}

void StandinCloud::clearRequests()
{
    std::lock_guard lock(d->mutex);
    d->requests.clear();
}

QByteArray StandinCloud::fixtureText(const QString& name)
{
    QFile file(QStringLiteral(LEDRIX_STANDIN_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("stand-in cloud: no fixture %s", qPrintable(name));
    return file.readAll();
}

QJsonValue StandinCloud::fixture(const QString& name, const QMap<QString, QString>& values)
{
    QString text = QString::fromUtf8(fixtureText(name));
    for (auto it = values.begin(); it != values.end(); ++it)
        text.replace(QStringLiteral("${%1}").arg(it.key()), it.value());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("stand-in cloud: fixture %s is not JSON: %s", qPrintable(name), qPrintable(error.errorString()));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QByteArray StandinCloud::md5Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
}

bool StandinCloud::pathMatches(const QString& path, const QString& pattern)
{
    const QString p = standincloud_detail::trimSlashes(path);
    const QString want = standincloud_detail::trimSlashes(pattern);
    if (want.isEmpty())
        return true;
    if (!p.endsWith(want))
        return false;
    return p.size() == want.size() || p.at(p.size() - want.size() - 1) == QLatin1Char('/');
}

} // namespace testsupport
