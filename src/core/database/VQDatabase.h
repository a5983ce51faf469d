#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class DBConnection;
class DBQueue;

// Owner of the encrypted database file: its path, the database queue (one
// serial queue with one connection, through which nearly all work passes) and
// one connection per thread for the few direct reads.
//
// The pass phrase is a setting: the environment variable LEDRIX_DB_KEY, read
// once when the first connection is keyed; without it the delivered value
// applies. It is never logged. Every connection and the start-up migration use
// the same value, and it must not change between versions (files written under
// one key can be read only with it).
//
// A file that cannot be opened, decrypted or read is never overwritten or
// deleted, and never ends the process: the person at the counter is told
// (DatabaseAlerts: retry or quit), and the work that needed the database
// fails as any failed statement does. A file that reports damage later is
// told once, with the offer to send it to support.
class VQDatabase {
public:
    using Block = std::function<void(DBConnection&)>;
    using TransactionBlock = std::function<void(DBConnection&, bool& rollback)>;

    static VQDatabase& sharedInstance();

    // The calling thread's connection, opened, keyed and checked on its first
    // call; it is closed when the thread ends. Use it only on this thread,
    // outside the database queue. When the file cannot be opened or decrypted
    // the person is told and a connection that is not open is answered (its
    // statements fail); the next call tries again.
    static DBConnection& database();

    // Runs the block on the database queue and waits for it. Nothing runs when
    // the queue cannot be created. Calling it from inside a database block
    // stops the process (the queue would wait for itself).
    static void inDatabase(const Block& block);
    // The same inside an exclusive transaction: rolled back when the block
    // sets `rollback` or the file failed under it, committed otherwise.
    // Answers whether the block's work was committed.
    [[nodiscard]] static bool inTransaction(const TransactionBlock& block);
    // Releases the prepared statements the queue's connection holds.
    static void clearCachedStatements();
    // The database queue, created on first use; nothing when its connection
    // cannot be opened, keyed and read (the person is told; the next call
    // tries again).
    static std::shared_ptr<DBQueue> databaseQueue();
    // The queue's connection when the calling code runs inside a database
    // block; nullptr otherwise. Lets code that may run either way (a cold
    // cache) use the connection already in hand instead of queueing.
    static DBConnection* currentQueueConnection();

    static QString getEncryptDBPath();
    static QString getLedRixPath();
    static QString getOldDBPath();
    static QString getOldEncryptDBPath();
    static void clearDBWithPath(const QString& path);

    // The pass phrase every connection is keyed with.
    static QString databaseKey();
    // Keys a connection with the pass phrase (a no-op when already keyed).
    [[nodiscard]] static bool applyKey(DBConnection& db);

    // What "quit" at the cannot-open message does (DatabaseAlerts).
    static void setQuitHook(std::function<void()> hook);

    QString dbPath() const;

    // At quit, after the platform's queues have shut down: closes the database
    // queue's connection and those of the threads (unless work still runs past
    // the shutdown's bound). Later uses open the file again.
    static void shutdown();

    // Tests: closes every connection (the queue's and every thread's) and
    // forgets the path and the key setting, so the next use starts over in the
    // current library folder. Other threads must not be using their
    // connections at that moment. The messages may show again.
    static void resetForTesting();

    struct Registry; // the per-thread connections (implementation detail)

private:
    VQDatabase();
    QString ensureDbPath();
    DBConnection& threadConnection();

    mutable std::mutex mutex_;
    QString dbPath_;
    QString key_;
    std::shared_ptr<DBQueue> queue_;
    std::uint64_t queueGeneration_ = 0; // counts resets: a queue made before one is not kept
    std::shared_ptr<Registry> registry_;
};
