#include "core/database/VQDatabase.h"

#include "core/database/DBConnection.h"
#include "core/database/DBQueue.h"
#include "core/database/DatabaseAlerts.h"
#include "platform/dispatch/DispatchShutdown.h"
#include "platform/foundation/Folders.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>
#include <unordered_map>

namespace vqdatabase_detail {

// The delivered value of the pass-phrase setting.
const char* const kDefaultKey = "Wextarip52";

// A wrong key or an unreadable first page shows only at the first read, so
// the schema is read once before the connection is handed out.
bool isReadable(DBConnection& db)
{
    return db.intForQuery(QStringLiteral("select count(*) from sqlite_master")).has_value();
}

// Damage found later, by any statement, is told to the person.
void watchForDamage(DBConnection& db)
{
    db.setFailureHandler([](int code) {
        if (DBConnection::isDamageError(code))
            DatabaseAlerts::reportDamage();
    });
}

void cannotOpen(const QString& path)
{
    qCWarning(lcDatabase) << "the database file cannot be opened or decrypted; it is left as it is:" << path;
    // A retry opens the queue again; it tells the person again if it fails.
    DatabaseAlerts::reportCannotOpen([] { VQDatabase::databaseQueue(); });
}

} // namespace vqdatabase_detail

// Connections of live threads by thread. The registry outlives the shared
// instance for threads that end late in the process.
struct VQDatabase::Registry {
    std::mutex mutex;
    std::atomic<std::uint64_t> generation{1};
    std::unordered_map<std::thread::id, std::shared_ptr<DBConnection>> connections;

    void remove(const std::shared_ptr<DBConnection>& conn)
    {
        std::lock_guard lock(mutex);
        for (auto it = connections.begin(); it != connections.end(); ++it) {
            if (it->second == conn) {
                connections.erase(it);
                return;
            }
        }
    }
};

namespace vqdatabase_detail {

// The calling thread's connection; closing it when the thread ends means a
// later thread that reuses the identity never gets a stale connection.
struct ThreadConnection {
    std::shared_ptr<DBConnection> conn;
    std::shared_ptr<VQDatabase::Registry> registry;
    std::uint64_t generation = 0;

    ~ThreadConnection()
    {
        if (registry && conn)
            registry->remove(conn);
    }
};

thread_local ThreadConnection threadConnection;

} // namespace vqdatabase_detail

VQDatabase::VQDatabase()
    : registry_(std::make_shared<Registry>())
{
}

VQDatabase& VQDatabase::sharedInstance()
{
    static VQDatabase instance;
    return instance;
}

QString VQDatabase::dbPath() const
{
    std::lock_guard lock(mutex_);
    return dbPath_;
}

QString VQDatabase::ensureDbPath()
{
    std::lock_guard lock(mutex_);
    if (dbPath_.isEmpty())
        dbPath_ = getEncryptDBPath();
    return dbPath_;
}

QString VQDatabase::databaseKey()
{
    VQDatabase& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    if (self.key_.isEmpty()) {
        const QString configured = qEnvironmentVariable("LEDRIX_DB_KEY");
        self.key_ = configured.isEmpty() ? QString::fromLatin1(vqdatabase_detail::kDefaultKey) : configured;
    }
    return self.key_;
}

bool VQDatabase::applyKey(DBConnection& db)
{
    return db.setKey(databaseKey());
}

DBConnection& VQDatabase::database()
{
    return sharedInstance().threadConnection();
}

DBConnection& VQDatabase::threadConnection()
{
    auto& local = vqdatabase_detail::threadConnection;
    const std::uint64_t generation = registry_->generation.load(std::memory_order_acquire);
    if (local.conn && local.generation == generation && local.conn->isOpen())
        return *local.conn;

    if (local.conn && local.registry)
        local.registry->remove(local.conn);
    local.conn.reset();
    const QString path = ensureDbPath();
    const QString key = databaseKey();
    auto conn = std::make_shared<DBConnection>(path);
    if (!conn->open() || !conn->setKey(key) || !vqdatabase_detail::isReadable(*conn)) {
        conn->close();
        vqdatabase_detail::cannotOpen(path);
        // Statements on it fail like any other failed statement; the next
        // call tries to open the file again.
        thread_local DBConnection unopened{QString()};
        return unopened;
    }
    vqdatabase_detail::watchForDamage(*conn);
    conn->setShouldCacheStatements(true);
    {
        std::lock_guard lock(registry_->mutex);
        registry_->connections[std::this_thread::get_id()] = conn;
    }
    local.conn = conn;
    local.registry = registry_;
    local.generation = generation;
    return *conn;
}

std::shared_ptr<DBQueue> VQDatabase::databaseQueue()
{
    VQDatabase& self = sharedInstance();
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(self.mutex_);
        if (self.queue_)
            return self.queue_;
        generation = self.queueGeneration_;
    }
    // Made and checked without the lock: keying reads the key setting, which
    // takes it.
    const QString path = self.ensureDbPath();
    auto queue = DBQueue::create(path, QStringLiteral("VQDatabase"));
    bool readable = false;
    if (queue) {
        queue->inDatabase([&](DBConnection& db) {
            readable = applyKey(db) && vqdatabase_detail::isReadable(db);
            if (readable)
                vqdatabase_detail::watchForDamage(db);
        });
    }
    if (!readable) {
        queue.reset(); // closes its connection; the file stays as it is
        vqdatabase_detail::cannotOpen(path);
        return nullptr;
    }
    // The key is applied before every block (a no-op once in force). The
    // connection keeps its statements for the length of one block only, so a
    // block that repeats a statement prepares it once, and no statement
    // outlives the block.
    queue->setPrologue([](DBConnection& db) {
        if (!applyKey(db))
            qCWarning(lcDatabase) << "the database connection could not be keyed";
        db.clearCachedStatements();
        db.setShouldCacheStatements(true);
    });
    queue->setEpilogue([](DBConnection& db) { db.clearCachedStatements(); });

    std::lock_guard lock(self.mutex_);
    if (self.queueGeneration_ != generation)
        return nullptr; // made for a path that is no longer in use
    if (!self.queue_) // another thread may have made one meanwhile: the first one stays
        self.queue_ = std::move(queue);
    return self.queue_;
}

DBConnection* VQDatabase::currentQueueConnection()
{
    VQDatabase& self = sharedInstance();
    std::shared_ptr<DBQueue> queue;
    {
        std::lock_guard lock(self.mutex_);
        queue = self.queue_;
    }
    return queue ? queue->connectionIfCurrent() : nullptr;
}

void VQDatabase::inDatabase(const Block& block)
{
    if (auto queue = databaseQueue())
        queue->inDatabase(block);
}

bool VQDatabase::inTransaction(const TransactionBlock& block)
{
    if (auto queue = databaseQueue())
        return queue->inTransaction(block);
    return false;
}

void VQDatabase::setQuitHook(std::function<void()> hook)
{
    DatabaseAlerts::setQuitHook(std::move(hook));
}

void VQDatabase::clearCachedStatements()
{
    inDatabase([](DBConnection& db) { db.clearCachedStatements(); });
}

QString VQDatabase::getLedRixPath()
{
    return QDir(platform::Folders::library()).filePath(QStringLiteral("LedRix"));
}

QString VQDatabase::getEncryptDBPath()
{
    return QDir(getLedRixPath()).filePath(QStringLiteral("encrypt-ledrix.db"));
}

QString VQDatabase::getOldDBPath()
{
    return QDir(platform::Folders::caches()).filePath(QStringLiteral("ledrix.db"));
}

QString VQDatabase::getOldEncryptDBPath()
{
    return QDir(platform::Folders::caches()).filePath(QStringLiteral("encrypt-ledrix.db"));
}

void VQDatabase::clearDBWithPath(const QString& path)
{
    if (QFile::exists(path))
        QFile::remove(path);
}

void VQDatabase::resetForTesting()
{
    VQDatabase& self = sharedInstance();
    std::shared_ptr<DBQueue> queue;
    {
        std::lock_guard lock(self.mutex_);
        queue = std::move(self.queue_);
        ++self.queueGeneration_;
        self.dbPath_.clear();
        self.key_.clear();
    }
    if (queue)
        queue->close();
    std::unordered_map<std::thread::id, std::shared_ptr<DBConnection>> connections;
    {
        std::lock_guard lock(self.registry_->mutex);
        self.registry_->generation.fetch_add(1, std::memory_order_acq_rel);
        connections.swap(self.registry_->connections);
    }
    for (auto& entry : connections)
        entry.second->close();
    DatabaseAlerts::resetForTesting();
}

void VQDatabase::shutdown()
{
    VQDatabase& self = sharedInstance();
    std::shared_ptr<DBQueue> queue;
    {
        std::lock_guard lock(self.mutex_);
        queue = std::move(self.queue_);
    }
    if (queue)
        queue->shutdown();
    // Another thread's connection is closed only when no queue work can still use it.
    const bool quiet = platform::DispatchShutdown::endedCleanly();
    std::unordered_map<std::thread::id, std::shared_ptr<DBConnection>> connections;
    {
        std::lock_guard lock(self.registry_->mutex);
        self.registry_->generation.fetch_add(1, std::memory_order_acq_rel);
        connections.swap(self.registry_->connections);
    }
    for (auto& entry : connections) {
        if (quiet || entry.first == std::this_thread::get_id())
            entry.second->close();
    }
}
