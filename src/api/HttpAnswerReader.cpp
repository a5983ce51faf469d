#include "api/HttpAnswerReader.h"

#include "api/VQHTTPSession.h"

#include <QByteArrayView>

#include <algorithm>
#include <charconv>
#include <utility>

namespace httpanswerreader_detail {

// Heads and chunk lines longer than these are not an answer this system expects.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
constexpr qsizetype kMaxChunkLineBytes = 4 * 1024;

bool parseNumber(QByteArrayView text, int base, std::int64_t& value)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    return ec == std::errc() && ptr == end && value >= 0;
}

} // namespace httpanswerreader_detail

HttpAnswerReader::HttpAnswerReader(std::int64_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

void HttpAnswerReader::fail(std::int64_t code, const QString& detail)
{
    state_ = State::Failed;
    error_ = code;
    errorDetail_ = detail;
    pending_.clear();
    body_.clear();
}

QByteArray HttpAnswerReader::header(const QByteArray& name) const
{
    for (const auto& header : headers_) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QByteArray HttpAnswerReader::takeBody()
{
    return std::exchange(body_, QByteArray());
}

bool HttpAnswerReader::keepsConnection() const
{
    if (state_ != State::Done || framing_ == Framing::UntilClose)
        return false;
    const QByteArray connection = header("Connection").toLower();
    if (minorVersion_ == 0)
        return connection.contains("keep-alive");
    return !connection.contains("close");
}

void HttpAnswerReader::feed(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    started_ = true;
    if (state_ == State::Done) {
        leftover_ += bytes;
        return;
    }
    if (state_ == State::Failed)
        return;
    if (state_ == State::Body && framing_ != Framing::Chunked) {
        readBody(bytes.constData(), bytes.size());
        return;
    }
    pending_ += bytes;
    while (state_ == State::Head) {
        qsizetype end = pending_.indexOf("\r\n\r\n");
        qsizetype skip = 4;
        if (end < 0) {
            if (pending_.size() > httpanswerreader_detail::kMaxHeadBytes)
                fail(VQURLErrorCode::BadServerResponse, QStringLiteral("answer head too long"));
            return;
        }
        const QByteArray head = pending_.left(end);
        const QByteArray rest = pending_.mid(end + skip);
        pending_.clear();
        if (!readHead(head))
            return;
        if (state_ == State::Head) { // an interim answer: the real one follows
            pending_ = rest;
            continue;
        }
        if (state_ == State::Done) {
            leftover_ = rest;
            return;
        }
        if (framing_ == Framing::Chunked) {
            pending_ = rest;
            break;
        }
        readBody(rest.constData(), rest.size());
        return;
    }
    if (state_ == State::Body && framing_ == Framing::Chunked)
        readChunked();
}

bool HttpAnswerReader::readHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    QByteArray statusLine = lines.value(0);
    if (statusLine.endsWith('\r'))
        statusLine.chop(1);
    // "HTTP/1.1 200 OK"
    const bool shaped = statusLine.size() >= 12 && statusLine.startsWith("HTTP/1.") && statusLine.at(8) == ' ';
    std::int64_t status = 0;
    if (!shaped || !httpanswerreader_detail::parseNumber(QByteArrayView(statusLine).sliced(9, 3), 10, status)
        || status < 100 || status > 999 || (statusLine.size() > 12 && statusLine.at(12) != ' ')) {
        fail(VQURLErrorCode::BadServerResponse, QStringLiteral("no HTTP status line"));
        return false;
    }
    status_ = int(status);
    minorVersion_ = statusLine.at(7) == '0' ? 0 : 1;
    headers_.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            fail(VQURLErrorCode::BadServerResponse, QStringLiteral("malformed answer header"));
            return false;
        }
        headers_.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    if (status_ < 200 && status_ != 101)
        return true; // interim: state stays Head
    if (status_ == 101 || status_ == 204 || status_ == 304) {
        framing_ = Framing::None;
        state_ = State::Done;
        return true;
    }
    state_ = State::Body;
    const QByteArray transfer = header("Transfer-Encoding").toLower();
    const QByteArray length = header("Content-Length");
    if (!transfer.isEmpty() && transfer != "identity") {
        if (!transfer.trimmed().endsWith("chunked")) {
            fail(VQURLErrorCode::BadServerResponse, QStringLiteral("unknown transfer coding"));
            return false;
        }
        framing_ = Framing::Chunked;
        chunkStep_ = ChunkStep::Size;
    } else if (!length.isNull()) {
        std::int64_t announced = 0;
        if (!httpanswerreader_detail::parseNumber(length, 10, announced)) {
            fail(VQURLErrorCode::BadServerResponse, QStringLiteral("malformed Content-Length"));
            return false;
        }
        if (announced > maxBodyBytes_) {
            fail(VQURLErrorCode::DataLengthExceedsMaximum, QStringLiteral("answer of %1 bytes announced").arg(announced));
            return false;
        }
        framing_ = Framing::Length;
        remaining_ = announced;
        body_.reserve(qsizetype(announced));
        if (announced == 0)
            state_ = State::Done;
    } else {
        framing_ = Framing::UntilClose;
    }
    return true;
}

bool HttpAnswerReader::append(const char* data, qsizetype size)
{
    if (body_.size() + size > maxBodyBytes_) {
        fail(VQURLErrorCode::DataLengthExceedsMaximum, QStringLiteral("answer longer than %1 bytes").arg(maxBodyBytes_));
        return false;
    }
    body_.append(data, size);
    return true;
}

void HttpAnswerReader::readBody(const char* data, qsizetype size)
{
    if (size <= 0)
        return;
    if (framing_ == Framing::UntilClose) {
        append(data, size);
        return;
    }
    const qsizetype take = qsizetype(std::min<std::int64_t>(remaining_, size));
    if (!append(data, take))
        return;
    remaining_ -= take;
    if (remaining_ == 0) {
        state_ = State::Done;
        leftover_.append(data + take, size - take);
    }
}

void HttpAnswerReader::readChunked()
{
    qsizetype at = 0;
    auto line = [this, &at](QByteArray& out) {
        const qsizetype end = pending_.indexOf("\r\n", at);
        if (end < 0) {
            if (pending_.size() - at > httpanswerreader_detail::kMaxChunkLineBytes)
                fail(VQURLErrorCode::BadServerResponse, QStringLiteral("chunk line too long"));
            return false;
        }
        out = pending_.mid(at, end - at);
        at = end + 2;
        return true;
    };
    while (state_ == State::Body) {
        if (chunkStep_ == ChunkStep::Data) {
            const qsizetype available = pending_.size() - at;
            if (available <= 0)
                break;
            const qsizetype take = qsizetype(std::min<std::int64_t>(remaining_, available));
            if (!append(pending_.constData() + at, take))
                return;
            at += take;
            remaining_ -= take;
            if (remaining_ == 0)
                chunkStep_ = ChunkStep::DataEnd;
            continue;
        }
        QByteArray text;
        if (!line(text))
            break;
        if (chunkStep_ == ChunkStep::Size) {
            const qsizetype extension = text.indexOf(';');
            std::int64_t size = 0;
            if (!httpanswerreader_detail::parseNumber(QByteArrayView(text).first(extension < 0 ? text.size() : extension),
                                                      16, size)) {
                fail(VQURLErrorCode::BadServerResponse, QStringLiteral("malformed chunk size"));
                return;
            }
            if (size > maxBodyBytes_ - body_.size()) {
                fail(VQURLErrorCode::DataLengthExceedsMaximum,
                     QStringLiteral("answer longer than %1 bytes").arg(maxBodyBytes_));
                return;
            }
            remaining_ = size;
            chunkStep_ = size == 0 ? ChunkStep::Trailer : ChunkStep::Data;
        } else if (chunkStep_ == ChunkStep::DataEnd) {
            if (!text.isEmpty()) {
                fail(VQURLErrorCode::BadServerResponse, QStringLiteral("malformed chunk end"));
                return;
            }
            chunkStep_ = ChunkStep::Size;
        } else if (text.isEmpty()) { // the end of the trailers
            state_ = State::Done;
            leftover_ = pending_.mid(at);
            pending_.clear();
            return;
        }
    }
    if (state_ == State::Body)
        pending_.remove(0, at);
}

void HttpAnswerReader::connectionClosed()
{
    if (state_ == State::Body && framing_ == Framing::UntilClose) {
        state_ = State::Done;
        return;
    }
    if (state_ == State::Head || state_ == State::Body)
        fail(VQURLErrorCode::NetworkConnectionLost,
             started_ ? QStringLiteral("connection closed before the answer was complete")
                      : QStringLiteral("connection closed before an answer"));
}
