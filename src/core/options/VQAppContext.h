#pragma once

#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class DispatchQueue;
}
class VQCashier;
class VQUser;
class VQUserOption;
class VQUserOptionExt;

// The process-wide record of the signed-in store and of how this device works.
// Every read waits on the context's serial queue; every write is queued and
// returns at once, so a value written is seen by every read queued after it,
// from any thread. Values that survive a restart are written through to the
// option table under "vq_" keys; the store and cashier passwords go to the
// keychain instead of the option table.
//
// A write that persists answers a Saving: whether the value reached the
// option table (or the keychain). A field takes the new value only when it
// was saved, so what the context answers and what the next start reads agree.
//
// While the option table cannot be read (locked, damaged) the context holds
// no stored values and writes no first-run defaults; it loads again on the
// next use.
//
// Lock order: the context's queue may wait for the database queue. Code inside
// a database block may call the writers (they only enqueue) but must not wait
// on the readers or on a Saving.
class VQAppContext {
public:
    // What became of one queued write.
    class Saving {
    public:
        // Waits for the write; whether its value was saved. Stops the process
        // loudly when called where the write could never run (inside a
        // database block or on the context's queue) instead of hanging.
        bool wait() const;

    private:
        friend class VQAppContext;
        explicit Saving(std::shared_future<bool> done)
            : done_(std::move(done))
        {
        }
        std::shared_future<bool> done_;
    };

    static VQAppContext& sharedInstance();

    // Loads the fields and the first-run defaults, then the device mode.
    void load();
    void syncLoad();
    void processClientMode();

    // Takes the account and password of the record, each only when present;
    // memory only. Nothing for an absent record.
    static void syncLoadWithUser(const VQUser* user);
    // Sets the password in memory only.
    static void syncPassword(const QString& password);
    // At log-off: forgets the cashier, the user id, the sync date and the
    // credentials (store and cashier passwords, in memory and in the keychain).
    // The Saving tells whether the keychain lost them too.
    static Saving clearAppContext();
    // Whether both account name and password are present (empty counts).
    static bool isLogin();

    static QString getUsername();
    static Saving setUsername(const QString& value);
    static QString getPassword();
    static Saving setPassword(const QString& value);
    static QString getUserid();
    static Saving setUserid(const QString& value);
    static QString getJobNumber();
    static Saving setJobNumber(const QString& value);
    static QString getJobPassword();
    static Saving setJobPassword(const QString& value);
    static QString getSyncDate();
    static Saving setSyncDate(const QString& value);
    static bool getIsMasterAccount();
    static Saving setIsMasterAccount(bool value);
    static bool getIsChainStore();
    static Saving setIsChainStore(bool value);
    static std::int32_t getAreaId();
    static Saving setAreaId(std::int32_t value);
    // How the store signed in (1 account, 2 account and job number) and, in
    // the second way, the parent account's user id; memory only.
    static std::int64_t getLoginModell();
    static void setLoginModell(std::int64_t value);
    static QString getParentUserId();
    static void setParentUserId(const QString& value);
    static std::int64_t getClientMode();
    static void setClientMode(std::int64_t value);
    static bool getIsHost();
    static bool getIsClient();
    static bool getIsSelfHelp();
    // The signed-in cashier; nullptr when none. The record is shared and must
    // not change once handed over (a caller that wants to change it copies
    // it). It belongs to the account subsystem, so the context holds it
    // without knowing its fields.
    static std::shared_ptr<const VQCashier> getCashier();
    static void setCashier(std::shared_ptr<const VQCashier> value);
    static QDateTime getCashierLoginDateTime();
    static void setCashierLoginDateTime(const QDateTime& value);
    static bool getIsReLogin();
    static void setIsReLogin(bool value);

    // Store options (table `user_option`): a copy of the record the context
    // keeps, read from the table on first use (with the connection in hand
    // when called inside a database block); nullptr while the table has no
    // row, in which case the next call reads again. Safe from any thread and
    // from inside a database block: the store options are guarded by their own
    // lock, never by the context's queue, so these calls never wait on it.
    static std::shared_ptr<VQUserOption> getUserOption();
    // Replaces the kept record with a copy of `value` (nullptr forgets it).
    static void setUserOption(const std::shared_ptr<const VQUserOption>& value);
    // A copy of the kept extended store options; with none kept, a record read
    // afresh from `user_option_ext` (not kept), or nullptr.
    static std::shared_ptr<VQUserOptionExt> getUserOptionExt();
    static void setUserOptionExt(const std::shared_ptr<const VQUserOptionExt>& value);

    // The area saved with an account's cloud configuration, read at load when
    // no area is stored; the cloud layer installs it as the program starts.
    // Without it such an account has no area.
    using SavedAreaIdLookup = std::function<std::int32_t(const QString& account)>;
    static void setSavedAreaIdLookup(SavedAreaIdLookup lookup);

    // Keychain items that hold the passwords.
    static const char* const kUserPasswordKey;
    static const char* const kJobPasswordKey;

    // Tests: waits for queued writes, forgets everything held in memory and
    // loads again on next use, as after a restart.
    static void resetForTesting();
    // Tests: forgets the kept store options, as after a restart.
    static void resetUserOptionsForTesting();

private:
    VQAppContext();
    static VQAppContext& instance(); // not yet loaded
    void ensureLoaded();
    template <class F>
    auto read(F&& f);
    void write(std::function<void(VQAppContext&)> f);
    // Queues a write whose block answers whether it saved its value.
    Saving writeSaving(std::function<bool(VQAppContext&)> f);
    [[nodiscard]] bool writeOption(const QString& key, const QString& value);
    [[nodiscard]] bool writeSecret(const char* key, const QString& value);
    QString readSecret(const char* key, const QString& optionKey);
    void resetFields();

    std::shared_ptr<platform::DispatchQueue> queue_;
    std::mutex loadMutex_;
    std::atomic<bool> loaded_{false};
    bool optionsKnown_ = false; // the last load could read the option table

    QString username_;
    QString password_;
    QString userid_;
    QString jobNumber_;
    QString jobPassword_;
    QString syncDate_;
    bool isMasterAccount_ = false;
    bool isChainStore_ = false;
    std::int32_t areaId_ = 2147483647;
    std::int64_t loginModell_ = 0;
    QString parentUserId_;
    std::int64_t clientMode_ = 0;
    std::shared_ptr<const VQCashier> cashier_;
    QDateTime cashierLoginDateTime_;
    bool isReLogin_ = false;

    std::mutex userOptionMutex_;
    std::shared_ptr<const VQUserOption> userOption_;
    std::uint64_t userOptionGeneration_ = 0; // counts replacements, so a slow first read never overwrites one
    std::shared_ptr<const VQUserOptionExt> userOptionExt_;
};
