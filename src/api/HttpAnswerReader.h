#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

// Reads one HTTP/1.1 answer as its bytes come off the connection: the status
// line, the headers, and a body framed by Content-Length, by chunks or by the
// end of the connection. It holds at most `maxBodyBytes` of the body: a length
// announced past it, or one byte more received, ends the reading with
// VQURLErrorCode::DataLengthExceedsMaximum, so the caller can close the
// connection before more arrives. Interim answers (100 Continue) are skipped.
class HttpAnswerReader {
public:
    enum class State { Head, Body, Done, Failed };

    explicit HttpAnswerReader(std::int64_t maxBodyBytes);

    // Takes bytes as they arrive; what follows a complete answer is kept aside
    // (see hasLeftover()).
    void feed(const QByteArray& bytes);
    // The connection ended: completes an answer that runs until then, and
    // fails any other.
    void connectionClosed();

    State state() const { return state_; }
    bool isDone() const { return state_ == State::Done; }
    bool hasFailed() const { return state_ == State::Failed; }
    // Whether a byte of an answer has come at all.
    bool hasStarted() const { return started_; }
    // When failed: a VQURLErrorCode, and what went wrong.
    std::int64_t error() const { return error_; }
    QString errorDetail() const { return errorDetail_; }

    int status() const { return status_; }
    // The first header of that name (case-insensitive); null when absent.
    QByteArray header(const QByteArray& name) const;
    QByteArray takeBody();
    // The connection may carry another request once this answer is done.
    bool keepsConnection() const;
    bool hasLeftover() const { return !leftover_.isEmpty(); }

private:
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    void fail(std::int64_t code, const QString& detail);
    // Parses a complete head; false when it failed.
    bool readHead(const QByteArray& head);
    void readBody(const char* data, qsizetype size);
    void readChunked();
    bool append(const char* data, qsizetype size);

    std::int64_t maxBodyBytes_;
    State state_ = State::Head;
    bool started_ = false;
    std::int64_t error_ = 0;
    QString errorDetail_;
    // Head bytes, or chunk framing, not yet complete.
    QByteArray pending_;
    QByteArray leftover_;
    int status_ = 0;
    int minorVersion_ = 1;
    QList<QPair<QByteArray, QByteArray>> headers_;
    Framing framing_ = Framing::None;
    std::int64_t remaining_ = 0; // of the body (Length) or of the chunk (Chunked)
    ChunkStep chunkStep_ = ChunkStep::Size;
    QByteArray body_;
};
