#include "core/options/VQAppContext.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/options/VQDeviceInfo.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionDao.h"
#include "core/options/VQUserOptionExt.h"
#include "core/options/VQUserOptionExtDao.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "core/neighbours/VQUser.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Keychain.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

namespace vqappcontext_detail {

constexpr std::int32_t kNoArea = std::numeric_limits<std::int32_t>::max();

// The network receipt printer written on first start; a setting.
QString defaultReceiptPrinterAddress()
{
    const QString configured = qEnvironmentVariable("LEDRIX_DEFAULT_RECEIPT_PRINTER");
    return configured.isEmpty() ? QStringLiteral("192.168.1.100") : configured;
}

const char* const kHandoverOn[] = {"销售金额", "营业实收", "按订单类型统计", "按会员统计",
                                   "按配送方式统计", "总收入", "总现金", "支付明细"};
const char* const kHandoverOff[] = {"储值明细", "挂单明细", "预订明细", "收支明细"};

QString optionText(const char* key)
{
    return VQOptionDao::optionValueForKey(QString::fromUtf8(key));
}

// Installed once as the program starts, but read on the context's queue.
std::mutex& savedAreaIdLookupMutex()
{
    static std::mutex mutex;
    return mutex;
}

VQAppContext::SavedAreaIdLookup& savedAreaIdLookupSlot()
{
    static VQAppContext::SavedAreaIdLookup slot;
    return slot;
}

VQAppContext::SavedAreaIdLookup savedAreaIdLookup()
{
    std::lock_guard lock(savedAreaIdLookupMutex());
    return savedAreaIdLookupSlot();
}

} // namespace vqappcontext_detail

using namespace vqappcontext_detail;

const char* const VQAppContext::kUserPasswordKey = "vq_user_password";
const char* const VQAppContext::kJobPasswordKey = "vq_job_password";

VQAppContext::VQAppContext()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("VQAppContext")))
{
    // The cash rounding of payable amounts follows the store options kept here.
    VQDecimalPlaceControl::setRoundingOptionsSource([] {
        VQDecimalPlaceControl::RoundingOptions options;
        if (const auto option = VQAppContext::getUserOption()) {
            options.balanceWipeZeroJiao = option->balanceWipeZeroJiao != 0;
            options.balanceWipeZeroFen = option->balanceWipeZeroFen != 0;
            options.balanceRoundingYuan = option->balanceRoundingYuan != 0;
            options.balanceRoundingJiao = option->balanceRoundingJiao != 0;
            options.balanceRoundingFen = option->balanceRoundingFen != 0;
        }
        return options;
    });
}

void VQAppContext::setSavedAreaIdLookup(SavedAreaIdLookup lookup)
{
    std::lock_guard lock(savedAreaIdLookupMutex());
    savedAreaIdLookupSlot() = std::move(lookup);
}

VQAppContext& VQAppContext::instance()
{
    static VQAppContext context;
    return context;
}

VQAppContext& VQAppContext::sharedInstance()
{
    VQAppContext& context = instance();
    context.ensureLoaded();
    return context;
}

void VQAppContext::ensureLoaded()
{
    if (loaded_.load(std::memory_order_acquire))
        return;
    std::lock_guard lock(loadMutex_);
    if (loaded_.load(std::memory_order_relaxed))
        return;
    load();
    // Without the stored values the context loads again on its next use.
    loaded_.store(optionsKnown_, std::memory_order_release);
}

template <class F>
auto VQAppContext::read(F&& f)
{
    decltype(f(*this)) result{};
    queue_->sync([&] { result = f(*this); });
    return result;
}

void VQAppContext::write(std::function<void(VQAppContext&)> f)
{
    queue_->async([this, f = std::move(f)] { f(*this); });
}

VQAppContext::Saving VQAppContext::writeSaving(std::function<bool(VQAppContext&)> f)
{
    auto done = std::make_shared<std::promise<bool>>();
    Saving saving(done->get_future().share());
    queue_->async([this, f = std::move(f), done] { done->set_value(f(*this)); });
    return saving;
}

bool VQAppContext::Saving::wait() const
{
    if (VQDatabase::currentQueueConnection() || VQAppContext::instance().queue_->isCurrent())
        qFatal("VQAppContext: waiting for a write from where it can never run would deadlock");
    try {
        return done_.get();
    } catch (const std::future_error&) {
        return false; // the write was dropped without running
    }
}

bool VQAppContext::writeOption(const QString& key, const QString& value)
{
    // The load may run inside a database block: write with that connection.
    const bool saved = [&] {
        if (DBConnection* db = VQDatabase::currentQueueConnection())
            return VQOptionDao::setOptionValue(value, key, *db);
        return VQOptionDao::setOptionValue(value, key);
    }();
    if (!saved)
        qCWarning(lcDatabase) << "context: the option" << key << "was not saved";
    return saved;
}

bool VQAppContext::writeSecret(const char* key, const QString& value)
{
    const QString name = QString::fromLatin1(key);
    const bool saved = value.isNull() ? platform::Keychain::remove(name) : platform::Keychain::setString(name, value);
    if (!saved)
        qCWarning(lcDatabase) << "context: the keychain item" << name << "was not saved";
    return saved;
}

QString VQAppContext::readSecret(const char* key, const QString& optionKey)
{
    const QString name = QString::fromLatin1(key);
    // Older versions kept the secret as an option row: move it over once.
    const QString legacy = VQOptionDao::optionValueForKey(optionKey);
    if (!legacy.isNull()) {
        // The row goes only once the keychain holds the secret.
        const bool moved = platform::Keychain::getString(name) || platform::Keychain::setString(name, legacy);
        if (!moved || !writeOption(optionKey, QString()))
            qCWarning(lcDatabase) << "context: a password kept as an option row was not moved to the keychain";
    }
    const std::optional<QString> stored = platform::Keychain::getString(name);
    return stored ? *stored : QString();
}

void VQAppContext::load()
{
    syncLoad();
    if (optionsKnown_)
        processClientMode();
}

void VQAppContext::syncLoad()
{
    isReLogin_ = false;
    // Without the option table's values every option would read as absent and
    // the first-run defaults below would overwrite the stored ones.
    optionsKnown_ = VQOptionDao::loadCache();
    if (!optionsKnown_) {
        qCWarning(lcDatabase) << "context: the stored options cannot be read; loading again on next use";
        return;
    }
    userid_ = optionText("vq_user_id");
    username_ = optionText("vq_user_name");
    password_ = readSecret(kUserPasswordKey, QStringLiteral("vq_user_password"));
    jobNumber_ = optionText("vq_job_number");
    jobPassword_ = readSecret(kJobPasswordKey, QStringLiteral("vq_job_password"));
    isMasterAccount_ = VQOptionDao::statusForKey(QStringLiteral("vq_is_master"), false);
    syncDate_ = optionText("vq_sync_date");

    const QString area = optionText("vq_area_id");
    if (!area.isNull()) {
        const std::int64_t value = leadingInteger(area);
        areaId_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    } else if (!username_.isEmpty()) {
        const SavedAreaIdLookup lookup = savedAreaIdLookup();
        areaId_ = lookup ? lookup(username_) : kNoArea;
    } else {
        areaId_ = kNoArea;
    }

    isChainStore_ = optionText("vq_is_chainstore") == QLatin1String("1");

    // A default that was not saved is written again at the next start;
    // writeOption has logged it.
    bool defaultsSaved = true;
    if (optionText("vq_application_id").isEmpty()) {
        VQDeviceInfo::deviceNumber();
        if (optionText("vq_epson_ips").isNull())
            defaultsSaved &= writeOption(QStringLiteral("vq_epson_ips"), defaultReceiptPrinterAddress());
        if (optionText("vq_receipt_count").isNull())
            defaultsSaved &= writeOption(QStringLiteral("vq_receipt_count"), QStringLiteral("1"));
    }

    if (optionText("销售金额").isEmpty()) {
        for (const char* key : kHandoverOn)
            defaultsSaved &= writeOption(QString::fromUtf8(key), QStringLiteral("1"));
        for (const char* key : kHandoverOff)
            defaultsSaved &= writeOption(QString::fromUtf8(key), QStringLiteral("0"));
    }
    if (optionText("进货前先选择供货商").isEmpty())
        defaultsSaved &= writeOption(QStringLiteral("进货前先选择供货商"), QStringLiteral("1"));
    if (!defaultsSaved)
        qCWarning(lcDatabase) << "context: first-run defaults not all saved";
}

void VQAppContext::processClientMode()
{
    const QString role = optionText("vq_is_host");
    if (role.isNull() || role == QLatin1String("host"))
        clientMode_ = 0;
    else if (role == QLatin1String("client"))
        clientMode_ = 1;
    else
        clientMode_ = 2;
}

void VQAppContext::syncLoadWithUser(const VQUser* user)
{
    if (!user)
        return;
    const VQUser copy = *user;
    sharedInstance().write([copy](VQAppContext& c) {
        if (!copy.account.isNull())
            c.username_ = copy.account;
        if (!copy.password.isNull())
            c.password_ = copy.password;
    });
}

void VQAppContext::syncPassword(const QString& password)
{
    sharedInstance().write([password](VQAppContext& c) { c.password_ = password; });
}

VQAppContext::Saving VQAppContext::clearAppContext()
{
    return sharedInstance().writeSaving([](VQAppContext& c) {
        // Memory forgets in any case: the session is over.
        c.cashier_.reset();
        c.userid_ = QString();
        c.syncDate_ = QString();
        c.password_ = QString();
        c.jobPassword_ = QString();
        const bool user = c.writeSecret(kUserPasswordKey, QString());
        const bool job = c.writeSecret(kJobPasswordKey, QString());
        return user && job;
    });
}

bool VQAppContext::isLogin()
{
    return sharedInstance().read([](VQAppContext& c) { return !c.username_.isNull() && !c.password_.isNull(); });
}

#define VQ_TEXT_FIELD(Getter, Setter, field, optionKey)                                          \
    QString VQAppContext::Getter()                                                             \
    {                                                                                          \
        return sharedInstance().read([](VQAppContext& c) { return c.field; });                 \
    }                                                                                          \
    VQAppContext::Saving VQAppContext::Setter(const QString& value)                            \
    {                                                                                          \
        return sharedInstance().writeSaving([value](VQAppContext& c) {                         \
            if (!c.writeOption(QStringLiteral(optionKey), value))                              \
                return false;                                                                  \
            c.field = value;                                                                   \
            return true;                                                                       \
        });                                                                                    \
    }

VQ_TEXT_FIELD(getUsername, setUsername, username_, "vq_user_name")
VQ_TEXT_FIELD(getUserid, setUserid, userid_, "vq_user_id")
VQ_TEXT_FIELD(getJobNumber, setJobNumber, jobNumber_, "vq_job_number")
VQ_TEXT_FIELD(getSyncDate, setSyncDate, syncDate_, "vq_sync_date")
#undef VQ_TEXT_FIELD

QString VQAppContext::getPassword()
{
    return sharedInstance().read([](VQAppContext& c) { return c.password_; });
}

VQAppContext::Saving VQAppContext::setPassword(const QString& value)
{
    return sharedInstance().writeSaving([value](VQAppContext& c) {
        if (!c.writeSecret(kUserPasswordKey, value))
            return false;
        c.password_ = value;
        return true;
    });
}

QString VQAppContext::getJobPassword()
{
    return sharedInstance().read([](VQAppContext& c) { return c.jobPassword_; });
}

VQAppContext::Saving VQAppContext::setJobPassword(const QString& value)
{
    return sharedInstance().writeSaving([value](VQAppContext& c) {
        if (!c.writeSecret(kJobPasswordKey, value))
            return false;
        c.jobPassword_ = value;
        return true;
    });
}

bool VQAppContext::getIsMasterAccount()
{
    return sharedInstance().read([](VQAppContext& c) { return c.isMasterAccount_; });
}

VQAppContext::Saving VQAppContext::setIsMasterAccount(bool value)
{
    return sharedInstance().writeSaving([value](VQAppContext& c) {
        if (!c.writeOption(QStringLiteral("vq_is_master"), value ? QStringLiteral("1") : QStringLiteral("0")))
            return false;
        c.isMasterAccount_ = value;
        return true;
    });
}

bool VQAppContext::getIsChainStore()
{
    return sharedInstance().read([](VQAppContext& c) { return c.isChainStore_; });
}

VQAppContext::Saving VQAppContext::setIsChainStore(bool value)
{
    return sharedInstance().writeSaving([value](VQAppContext& c) {
        if (!c.writeOption(QStringLiteral("vq_is_chainstore"), value ? QStringLiteral("1") : QStringLiteral("0")))
            return false;
        c.isChainStore_ = value;
        return true;
    });
}

std::int32_t VQAppContext::getAreaId()
{
    return sharedInstance().read([](VQAppContext& c) { return c.areaId_; });
}

VQAppContext::Saving VQAppContext::setAreaId(std::int32_t value)
{
    return sharedInstance().writeSaving([value](VQAppContext& c) {
        if (!c.writeOption(QStringLiteral("vq_area_id"), QString::number(value)))
            return false;
        c.areaId_ = value;
        return true;
    });
}

std::int64_t VQAppContext::getClientMode()
{
    return sharedInstance().read([](VQAppContext& c) { return c.clientMode_; });
}

void VQAppContext::setClientMode(std::int64_t value)
{
    sharedInstance().write([value](VQAppContext& c) { c.clientMode_ = value; });
}

bool VQAppContext::getIsHost()
{
    return getClientMode() == 0;
}

bool VQAppContext::getIsClient()
{
    return getClientMode() == 1;
}

bool VQAppContext::getIsSelfHelp()
{
    return getClientMode() == 2;
}

std::shared_ptr<const VQCashier> VQAppContext::getCashier()
{
    return sharedInstance().read([](VQAppContext& c) { return c.cashier_; });
}

void VQAppContext::setCashier(std::shared_ptr<const VQCashier> value)
{
    sharedInstance().write([value = std::move(value)](VQAppContext& c) { c.cashier_ = value; });
}

QDateTime VQAppContext::getCashierLoginDateTime()
{
    return sharedInstance().read([](VQAppContext& c) { return c.cashierLoginDateTime_; });
}

void VQAppContext::setCashierLoginDateTime(const QDateTime& value)
{
    sharedInstance().write([value](VQAppContext& c) { c.cashierLoginDateTime_ = value; });
}

std::int64_t VQAppContext::getLoginModell()
{
    return sharedInstance().read([](VQAppContext& c) { return c.loginModell_; });
}

void VQAppContext::setLoginModell(std::int64_t value)
{
    sharedInstance().write([value](VQAppContext& c) { c.loginModell_ = value; });
}

QString VQAppContext::getParentUserId()
{
    return sharedInstance().read([](VQAppContext& c) { return c.parentUserId_; });
}

void VQAppContext::setParentUserId(const QString& value)
{
    sharedInstance().write([value](VQAppContext& c) { c.parentUserId_ = value; });
}

bool VQAppContext::getIsReLogin()
{
    return sharedInstance().read([](VQAppContext& c) { return c.isReLogin_; });
}

void VQAppContext::setIsReLogin(bool value)
{
    sharedInstance().write([value](VQAppContext& c) { c.isReLogin_ = value; });
}

std::shared_ptr<VQUserOption> VQAppContext::getUserOption()
{
    VQAppContext& self = instance(); // the store options need no loaded context
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(self.userOptionMutex_);
        if (self.userOption_)
            return self.userOption_->copyWithZone();
        generation = self.userOptionGeneration_;
    }
    // Read without holding the lock; inside a database block on its connection.
    std::shared_ptr<VQUserOption> loaded;
    if (DBConnection* db = VQDatabase::currentQueueConnection())
        loaded = VQUserOptionDao::getUserOptionWithDB(*db);
    else
        loaded = VQUserOptionDao::getUserOption();
    std::lock_guard lock(self.userOptionMutex_);
    if (!self.userOption_ && self.userOptionGeneration_ == generation)
        self.userOption_ = std::move(loaded);
    return self.userOption_ ? self.userOption_->copyWithZone() : nullptr;
}

void VQAppContext::setUserOption(const std::shared_ptr<const VQUserOption>& value)
{
    std::shared_ptr<const VQUserOption> copy = value ? value->copyWithZone() : nullptr;
    VQAppContext& self = instance();
    std::lock_guard lock(self.userOptionMutex_);
    self.userOption_ = std::move(copy);
    ++self.userOptionGeneration_;
}

std::shared_ptr<VQUserOptionExt> VQAppContext::getUserOptionExt()
{
    VQAppContext& self = instance();
    {
        std::lock_guard lock(self.userOptionMutex_);
        if (self.userOptionExt_)
            return std::make_shared<VQUserOptionExt>(*self.userOptionExt_);
    }
    if (DBConnection* db = VQDatabase::currentQueueConnection())
        return VQUserOptionExtDao::getUserOptionExtWithDB(*db);
    return VQUserOptionExtDao::getUserOptionExt();
}

void VQAppContext::setUserOptionExt(const std::shared_ptr<const VQUserOptionExt>& value)
{
    std::shared_ptr<const VQUserOptionExt> copy = value ? std::make_shared<VQUserOptionExt>(*value) : nullptr;
    VQAppContext& self = instance();
    std::lock_guard lock(self.userOptionMutex_);
    self.userOptionExt_ = std::move(copy);
}

void VQAppContext::resetUserOptionsForTesting()
{
    VQAppContext& self = instance();
    std::lock_guard lock(self.userOptionMutex_);
    self.userOption_.reset();
    self.userOptionExt_.reset();
    ++self.userOptionGeneration_;
}

void VQAppContext::resetFields()
{
    username_ = password_ = userid_ = jobNumber_ = jobPassword_ = syncDate_ = QString();
    isMasterAccount_ = isChainStore_ = isReLogin_ = false;
    areaId_ = kNoArea;
    clientMode_ = 0;
    loginModell_ = 0;
    parentUserId_ = QString();
    cashier_.reset();
    cashierLoginDateTime_ = QDateTime();
}

void VQAppContext::resetForTesting()
{
    VQAppContext& self = instance();
    self.queue_->sync([] {}); // queued writes finish first
    std::lock_guard lock(self.loadMutex_);
    self.resetFields();
    self.loaded_.store(false, std::memory_order_release);
}
