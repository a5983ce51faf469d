#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class DispatchQueue;
}
class DBConnection;

// A serial queue that owns one connection and runs blocks on it one at a
// time; the caller waits for its block. A block must use the connection it is
// handed and never wait on the same queue again: the platform's serial queue
// detects that and stops loudly instead of hanging.
class DBQueue {
public:
    using Block = std::function<void(DBConnection&)>;
    using TransactionBlock = std::function<void(DBConnection&, bool& rollback)>;

    // Opens the connection (read-write, created when missing); nothing when it
    // cannot be opened.
    static std::shared_ptr<DBQueue> create(const QString& path, const QString& label);
    ~DBQueue();
    DBQueue(const DBQueue&) = delete;
    DBQueue& operator=(const DBQueue&) = delete;

    const QString& path() const { return path_; }

    // Runs the block on the queue with the queue's connection and waits for it.
    void inDatabase(const Block& block);
    // Runs the block inside an exclusive transaction; rolled back when the
    // block sets `rollback` or a failure of the file broke the transaction
    // (see DBConnection), committed otherwise, and rolled back when the
    // commit itself fails, so no transaction stays open on the connection.
    // When the transaction cannot begin the block does not run. Answers
    // whether the block's work was committed.
    [[nodiscard]] bool inTransaction(const TransactionBlock& block) { return runTransaction(block, true); }
    [[nodiscard]] bool inDeferredTransaction(const TransactionBlock& block) { return runTransaction(block, false); }

    // Work run on the queue right before and right after every block and
    // transaction (keying, statement hygiene). Set them before first use.
    void setPrologue(Block prologue) { prologue_ = std::move(prologue); }
    void setEpilogue(Block epilogue) { epilogue_ = std::move(epilogue); }

    // Whether the calling code runs a block of this queue.
    bool isCurrent() const;
    // The queue's connection, only while a block of this queue runs on the
    // calling thread; nullptr otherwise.
    DBConnection* connectionIfCurrent();

    // Closes the connection (waits for queued blocks). Later blocks do not run.
    void close();
    // At quit, after the platform's queues have shut down (the queue finishes its
    // work first): closes the connection. Left open, and logged, while a block of
    // the queue still runs past the shutdown's bound.
    void shutdown();

private:
    DBQueue(const QString& path, std::shared_ptr<platform::DispatchQueue> queue, std::unique_ptr<DBConnection> db);
    bool runTransaction(const TransactionBlock& block, bool exclusive);

    QString path_;
    std::shared_ptr<platform::DispatchQueue> queue_;
    std::unique_ptr<DBConnection> db_;
    Block prologue_;
    Block epilogue_;
};
