#include "core/options/VQUserConfigAssist.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQUserConfig.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserConfigType.h"
#include "core/neighbours/VQLocalCategoryType.h"
#include "foundation/text/TextNumberScan.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace vquserconfigassist_detail {

// Runs f with a connection: the one in hand inside a database block, else in a
// database block of its own.
template <class F>
auto withConnection(F&& f)
{
    if (DBConnection* db = VQDatabase::currentQueueConnection())
        return f(*db);
    decltype(f(std::declval<DBConnection&>())) result{};
    VQDatabase::inDatabase([&](DBConnection& db) { result = f(db); });
    return result;
}

bool valueIs(const std::shared_ptr<VQUserConfig>& row, QStringView text)
{
    return row && !row->configValue.isNull() && row->configValue == text;
}

} // namespace vquserconfigassist_detail

VQUserConfigAssist::VQUserConfigAssist()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("UserConfigAssis")))
{
}

VQUserConfigAssist& VQUserConfigAssist::sharedInstance()
{
    static VQUserConfigAssist instance;
    return instance;
}

std::shared_ptr<VQUserConfig> VQUserConfigAssist::configByConfigTypeNumber(std::int64_t configTypeNumber,
                                                                           DBConnection& db)
{
    std::shared_ptr<const VQUserConfig> row;
    queue_->sync([&] {
        auto it = rows_.constFind(configTypeNumber);
        if (it != rows_.cend()) {
            row = *it;
            return;
        }
        // Read inside the queue with the caller's connection: the caller
        // already holds the database block, so the lock order is kept.
        bool failed = false;
        row = VQUserConfigDao::findByConfigTypeNumber(configTypeNumber, db, &failed);
        // A failed read is not "no value": the next read tries again.
        if (!failed)
            rows_.insert(configTypeNumber, row);
    });
    return row ? row->copyWithZone() : nullptr;
}

std::shared_ptr<VQUserConfig> VQUserConfigAssist::configByConfigTypeNumber(std::int64_t configTypeNumber)
{
    return vquserconfigassist_detail::withConnection(
        [&](DBConnection& db) { return configByConfigTypeNumber(configTypeNumber, db); });
}

bool VQUserConfigAssist::isConfigValueTrue(std::int64_t configTypeNumber, DBConnection& db)
{
    return vquserconfigassist_detail::valueIs(configByConfigTypeNumber(configTypeNumber, db), u"1");
}

bool VQUserConfigAssist::isConfigValueFalse(std::int64_t configTypeNumber, DBConnection& db)
{
    return vquserconfigassist_detail::valueIs(configByConfigTypeNumber(configTypeNumber, db), u"0");
}

bool VQUserConfigAssist::isConfigValueTrue(std::int64_t configTypeNumber)
{
    return vquserconfigassist_detail::valueIs(configByConfigTypeNumber(configTypeNumber), u"1");
}

bool VQUserConfigAssist::isConfigValueFalse(std::int64_t configTypeNumber)
{
    return vquserconfigassist_detail::valueIs(configByConfigTypeNumber(configTypeNumber), u"0");
}

bool VQUserConfigAssist::isConfigValueSecond(std::int64_t configTypeNumber)
{
    return vquserconfigassist_detail::valueIs(configByConfigTypeNumber(configTypeNumber), u"2");
}

bool VQUserConfigAssist::isConfigNetOrderQueryTime(std::int64_t configTypeNumber)
{
    const auto row = configByConfigTypeNumber(configTypeNumber);
    return row && !row->configValue.isNull() && foundation::leadingDouble(row->configValue) > 5;
}

QString VQUserConfigAssist::configValueByConfigTypeNumber(std::int64_t configTypeNumber)
{
    const auto row = sharedInstance().configByConfigTypeNumber(configTypeNumber);
    return row ? row->configValue : QString();
}

void VQUserConfigAssist::clearCache()
{
    VQUserConfigAssist& self = sharedInstance();
    self.queue_->async([&self] {
        ++self.generation_;
        self.rows_.clear();
        self.jsonValues_.clear();
        self.derivedTexts_.clear();
    });
}

std::optional<QJsonObject> VQUserConfigAssist::ZQVConfigParameter()
{
    VQUserConfigAssist& self = sharedInstance();
    const std::int64_t type = VQUserConfigType::ZQVConfigParameter;
    std::optional<std::optional<QJsonObject>> cached;
    std::uint64_t generation = 0;
    self.queue_->sync([&] {
        auto it = self.jsonValues_.constFind(type);
        if (it != self.jsonValues_.cend())
            cached = *it;
        generation = self.generation_;
    });
    if (cached)
        return *cached;

    // Read outside the cache queue: this operation holds no database block,
    // and taking one while on the queue would reverse the lock order.
    std::optional<QJsonObject> object;
    bool failed = false;
    const auto row = VQUserConfigDao::findByConfigTypeNumber(type, &failed);
    if (row && !row->configValue.isNull()) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(row->configValue.toUtf8(), &error);
        // Readers look keys up in it: only an object is usable.
        if (error.error == QJsonParseError::NoError && document.isObject())
            object = document.object();
    }
    self.queue_->sync([&] {
        if (self.generation_ == generation && !failed)
            self.jsonValues_.insert(type, object);
    });
    return object;
}

QString VQUserConfigAssist::getFiveBarCodeScale(std::int64_t configTypeNumber)
{
    VQUserConfigAssist& self = sharedInstance();
    std::optional<QString> cached;
    std::uint64_t generation = 0;
    self.queue_->sync([&] {
        auto it = self.derivedTexts_.constFind(configTypeNumber);
        if (it != self.derivedTexts_.cend())
            cached = *it;
        generation = self.generation_;
    });
    if (cached)
        return *cached;

    bool failed = false;
    const auto row = VQUserConfigDao::findByConfigTypeNumber(configTypeNumber, &failed);
    const QString text = row ? row->configValue : QString();
    QString result;
    if (!text.isEmpty() && text.at(0) == u'1')
        result = text.size() > 2 ? text.mid(2) : QStringLiteral("");
    self.queue_->sync([&] {
        if (self.generation_ == generation && !failed)
            self.derivedTexts_.insert(configTypeNumber, result);
    });
    return result;
}

QList<std::shared_ptr<VQLocalCategoryType>>
VQUserConfigAssist::sortLocalCategoryTypes(QList<std::shared_ptr<VQLocalCategoryType>> localCategoryTypes)
{
    const QString value = configValueByConfigTypeNumber(VQUserConfigType::LocalCategoryTypeOrder);
    if (value.isNull())
        return localCategoryTypes;

    auto firstOfType = [&](std::int64_t type) -> VQLocalCategoryType* {
        for (const auto& element : std::as_const(localCategoryTypes)) {
            if (element && element->categoryType == type)
                return element.get();
        }
        return nullptr;
    };
    const QStringList pieces = value.split(u',');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const std::int64_t type = foundation::leadingLongLong(pieces.at(i));
        const auto sort = static_cast<std::int32_t>(i);
        if (VQLocalCategoryType* element = firstOfType(type))
            element->sort = sort;
        // Category type 0 stands beside 2 in the bar.
        if (type == 2) {
            if (VQLocalCategoryType* element = firstOfType(0))
                element->sort = sort;
        }
    }
    std::stable_sort(localCategoryTypes.begin(), localCategoryTypes.end(),
                     [](const std::shared_ptr<VQLocalCategoryType>& a, const std::shared_ptr<VQLocalCategoryType>& b) {
                         return (a ? a->sort : 0) < (b ? b->sort : 0);
                     });
    return localCategoryTypes;
}

QString VQUserConfigAssist::returnLogisticsPlatformName(std::int64_t platform)
{
    switch (platform) {
    case 1:
        return QStringLiteral("达达配送");
    case 2:
        return QStringLiteral("蜂鸟配送");
    case 3:
        return QStringLiteral("快服务配送");
    case 4:
        return QStringLiteral("顺丰配送");
    case 5:
        return QStringLiteral("蜂鸟跑腿");
    default:
        return VQInternationalControl::localizedText(QStringLiteral("自营"));
    }
}
