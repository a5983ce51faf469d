#include "core/database/DBQueue.h"

#include "core/database/DBConnection.h"
#include "platform/dispatch/DispatchQueue.h"

std::shared_ptr<DBQueue> DBQueue::create(const QString& path, const QString& label)
{
    auto db = std::make_unique<DBConnection>(path);
    if (!db->open())
        return nullptr;
    // Writes must reach the file: the queue finishes its work at quit.
    auto queue = platform::DispatchQueue::serial(label, platform::DispatchQueue::AtQuit::Finish);
    return std::shared_ptr<DBQueue>(new DBQueue(path, std::move(queue), std::move(db)));
}

DBQueue::DBQueue(const QString& path, std::shared_ptr<platform::DispatchQueue> queue,
                 std::unique_ptr<DBConnection> db)
    : path_(path)
    , queue_(std::move(queue))
    , db_(std::move(db))
{
}

DBQueue::~DBQueue()
{
    // The last reference may go on the queue's own worker; the connection is
    // then closed right here instead of waiting on the queue.
    if (db_)
        db_->close();
}

bool DBQueue::isCurrent() const
{
    return queue_->isCurrent();
}

DBConnection* DBQueue::connectionIfCurrent()
{
    return queue_->isCurrent() ? db_.get() : nullptr;
}

void DBQueue::inDatabase(const Block& block)
{
    queue_->sync([&] {
        if (!db_ || !db_->isOpen())
            return;
        if (prologue_)
            prologue_(*db_);
        block(*db_);
        if (epilogue_)
            epilogue_(*db_);
    });
}

bool DBQueue::runTransaction(const TransactionBlock& block, bool exclusive)
{
    bool committed = false;
    queue_->sync([&] {
        if (!db_ || !db_->isOpen())
            return;
        DBConnection& db = *db_;
        if (prologue_)
            prologue_(db);
        const bool begun = exclusive ? db.beginTransaction() : db.beginDeferredTransaction();
        if (!begun) {
            qCWarning(lcDatabase) << "transaction could not begin; its block is not run";
            if (epilogue_)
                epilogue_(db);
            return;
        }
        bool rollback = false;
        block(db, rollback);
        if (rollback) {
            if (!db.rollback())
                qCWarning(lcDatabase) << "transaction could not be rolled back";
        } else {
            committed = db.commit();
            if (!committed)
                qCWarning(lcDatabase) << "transaction not committed; rolled back";
        }
        if (epilogue_)
            epilogue_(db);
    });
    return committed;
}

void DBQueue::close()
{
    queue_->sync([this] {
        if (db_)
            db_->close();
    });
}

void DBQueue::shutdown()
{
    if (!queue_->isStopped()) {
        qCWarning(lcDatabase) << "the database queue still runs a block at quit; its connection stays open";
        return;
    }
    if (db_)
        db_->close();
}
