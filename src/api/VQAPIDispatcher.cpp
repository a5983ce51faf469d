#include "api/VQAPIDispatcher.h"

#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "core/options/VQAppContext.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>
#include <QUrl>

#include <limits>

Q_LOGGING_CATEGORY(lcDispatcher, "ledrix.api.dispatcher")

namespace vqapidispatcher_detail {

constexpr std::int32_t kNoArea = std::numeric_limits<std::int32_t>::max();
constexpr std::uint16_t kDefaultPushPort = 9605;

const char* const kDispatchPath = "ledrix-dispatch/dispatch/queryAreaDomainConfig.do";

QString withoutTrailingSlash(QString base)
{
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// The path put in front of a row's API path; null for keys without one.
QString requestContextPath(const QString& contextKey)
{
    if (contextKey == QLatin1String("/ledrix-api/"))
        return QStringLiteral("/ledrix-api");
    if (contextKey == QLatin1String("/ledrix-api2/"))
        return QStringLiteral("/ledrix-api2");
    if (contextKey == QLatin1String("/ledrix-pay"))
        return QStringLiteral("/ledrix-pay");
    if (contextKey == QLatin1String("/pos/") || contextKey == QLatin1String("wsBase")
        || contextKey == QLatin1String("notifyBase") || contextKey == QLatin1String("/storeimage/"))
        return QStringLiteral("");
    return QString();
}

// Joins path components: one "/" between parts, no trailing slash.
QString joinPathComponents(const QString& base, const QString& component)
{
    QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts += component.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

std::int32_t areaIdOfRows(const QJsonArray& rows)
{
    if (rows.isEmpty())
        return 0;
    const VQURLModel first = VQURLModel::initWithDict(rows.first().toObject());
    return static_cast<std::int32_t>(first.areaid.value_or(0));
}

// Gives the application context, which loads before any request, the area
// saved with the signed-in account's configuration. Made as the program starts
// (static initialisation), so every program that uses the dispatcher has it.
const bool kSavedAreaIdLookupInstalled = [] {
    VQAppContext::setSavedAreaIdLookup(
        [](const QString& account) { return VQAPIDispatcher::getSaveAreaIdWithAccount(account); });
    return true;
}();

} // namespace vqapidispatcher_detail

struct VQAPIDispatcher::State {
    using ContextRows = QHash<QString, VQURLModel>;
    std::optional<QHash<QString, ContextRows>> urlModelsDict;
    QHash<QString, QString> cacheUrlDict;
    std::optional<VQURLModel> wsBaseModel;
    std::optional<VQURLModel> notifyBaseModel;
    QString account;
    std::int32_t areaId = vqapidispatcher_detail::kNoArea;

    // Everything below runs on the dispatcher's queue.
    void loadDataFromDB() { setConfig(getConfig(account)); }
    void setConfig(const std::optional<QJsonArray>& rows);
    void setUrlModel(VQURLModel model, QHash<QString, ContextRows>& dict);
    static void saveConfig(const std::optional<QJsonArray>& rows, const QString& account);
    QString resolve(const QString& contextKey, const QString& apiUrl);
};

void VQAPIDispatcher::State::setConfig(const std::optional<QJsonArray>& rows)
{
    if (!rows) {
        urlModelsDict.reset();
    } else {
        QHash<QString, ContextRows> dict;
        for (const QJsonValue& row : *rows)
            setUrlModel(VQURLModel::initWithDict(row.toObject()), dict);
        urlModelsDict = std::move(dict);
        areaId = vqapidispatcher_detail::areaIdOfRows(*rows);
    }
    cacheUrlDict.clear();
}

void VQAPIDispatcher::State::setUrlModel(VQURLModel model, QHash<QString, ContextRows>& dict)
{
    if (model.contextpath.isNull())
        return;
    const QString key = model.contextpath;
    ContextRows& rows = dict[key];
    if (key == QLatin1String("notifyBase"))
        notifyBaseModel = model;
    else if (key == QLatin1String("wsBase"))
        wsBaseModel = model;
    if (model.forapiurl.isNull())
        return;
    model.contextpath = vqapidispatcher_detail::requestContextPath(key);
    rows.insert(model.forapiurl, model);
}

void VQAPIDispatcher::State::saveConfig(const std::optional<QJsonArray>& rows, const QString& account)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    const QString key = getSaveKey(account);
    if (rows)
        defaults.set(key, QString::fromUtf8(QJsonDocument(*rows).toJson(QJsonDocument::Compact)));
    else
        defaults.remove(key);
    defaults.synchronize();
}

QString VQAPIDispatcher::State::resolve(const QString& contextKey, const QString& apiUrl)
{
    if (apiUrl.isNull())
        return QString();
    const QString cacheKey = contextKey + apiUrl;
    const auto cached = cacheUrlDict.constFind(cacheKey);
    if (cached != cacheUrlDict.constEnd())
        return cached.value();

    QString result;
    if (urlModelsDict && !urlModelsDict->isEmpty()) {
        const ContextRows rows = urlModelsDict->value(contextKey);
        QString lookup = apiUrl;
        if (contextKey == QLatin1String("/ledrix-api/") && !apiUrl.startsWith(QLatin1String("api/")))
            lookup = vqapidispatcher_detail::joinPathComponents(QStringLiteral("/api/"), apiUrl);
        const auto row = rows.constFind(lookup);
        const auto common = rows.constFind(QStringLiteral("common"));
        if (row != rows.constEnd()) {
            result = row.value().toURLString();
        } else if (common != rows.constEnd()) {
            VQURLModel copy = common.value();
            copy.forapiurl = lookup;
            result = copy.toURLString();
        } else {
            result = getDefaultRequestUrlWithDispatcherContextPath(contextKey, apiUrl);
        }
    } else {
        result = getDefaultRequestUrlWithDispatcherContextPath(contextKey, apiUrl);
    }
    if (!result.isNull())
        cacheUrlDict.insert(cacheKey, result);
    return result;
}

VQAPIDispatcher::VQAPIDispatcher()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("APIDispatcher"))), state_(std::make_unique<State>())
{
}

VQAPIDispatcher::~VQAPIDispatcher() = default;

VQAPIDispatcher& VQAPIDispatcher::dispatcher()
{
    static VQAPIDispatcher instance;
    return instance;
}

void VQAPIDispatcher::requestByAccount(const QString& account, std::function<void()> configSuccessBlock,
                                       VQAPIFailureBlock failureBlock)
{
    auto succeed = [configSuccessBlock] {
        if (configSuccessBlock)
            platform::dispatchGlobal(configSuccessBlock);
    };
    auto fail = [failureBlock](const VQError& error) {
        if (failureBlock)
            platform::dispatchGlobal([failureBlock, error] { failureBlock(error); });
    };
    queue_->async([this, account, succeed, fail] {
        State& state = *state_;
        state.account = account;
        state.loadDataFromDB();
        const std::optional<QJsonArray> saved = getConfig(account);
        if (saved && !saved->isEmpty()) {
            succeed();
            return;
        }
        if (account.isEmpty()) {
            fail(VQError::localErrorWithErrorMessage(VQInternationalControl::localizedText(QStringLiteral("账号不能为空!"))));
            return;
        }
        const QString url = VQAPISettings::dispatchBaseUrl() + QLatin1String(vqapidispatcher_detail::kDispatchPath)
            + QStringLiteral("?account=") + QString::fromLatin1(QUrl::toPercentEncoding(account));
        VQAPIOperation::sharedInstance().requestWithAPIContext(
            0, url, VQAPIRequestObject(), [](const QJsonValue& answer) { return std::any(answer); },
            [this, account, succeed, fail](const std::any& object) {
                const QJsonValue* answer = std::any_cast<QJsonValue>(&object);
                const QJsonValue data = answer ? answer->toObject().value(QStringLiteral("data")) : QJsonValue();
                queue_->async([this, account, data, answerValue = answer ? *answer : QJsonValue(), succeed, fail] {
                    if (!data.isArray()) {
                        qCWarning(lcDispatcher) << "dispatch answer without rows";
                        VQError error = VQError::localErrorWithErrorMessage(
                            VQInternationalControl::localizedText(QStringLiteral("获取区域配置失败，请重试")));
                        error.fromServer = true;
                        error.responseObject = answerValue;
                        fail(error);
                        return;
                    }
                    const QJsonArray rows = data.toArray();
                    // Another account may have been asked for meanwhile: only
                    // the current account's rows are loaded.
                    if (state_->account == account)
                        state_->setConfig(rows);
                    State::saveConfig(rows, account);
                    succeed();
                });
            },
            fail);
    });
}

QString VQAPIDispatcher::getRealUrlWithDispatcherContextPath(const QString& contextPath, const QString& forApiUrl)
{
    QString result;
    queue_->sync([&] { result = state_->resolve(contextPath, forApiUrl); });
    return result;
}

QString VQAPIDispatcher::getDefaultRequestUrlWithDispatcherContextPath(const QString& contextPath,
                                                                       const QString& forApiUrl)
{
    using vqapidispatcher_detail::withoutTrailingSlash;
    QString base;
    if (contextPath == QLatin1String("/ledrix-api/"))
        base = withoutTrailingSlash(VQAPISettings::serviceBaseUrl()) + QStringLiteral("/ledrix-api/api/");
    else if (contextPath == QLatin1String("/ledrix-api2/"))
        base = withoutTrailingSlash(VQAPISettings::serviceBaseUrl()) + QStringLiteral("/ledrix-api2/");
    else if (contextPath == QLatin1String("/ledrix-pay"))
        base = withoutTrailingSlash(VQAPISettings::serviceBaseUrl()) + QStringLiteral("/ledrix-pay/");
    else if (contextPath == QLatin1String("/pos/"))
        base = withoutTrailingSlash(VQAPISettings::storeApiBaseUrl());
    else if (contextPath == QLatin1String("wsBase"))
        base = VQAPISettings::pushHost();
    else if (contextPath == QLatin1String("notifyBase"))
        base = VQAPISettings::pushServer();
    else if (contextPath == QLatin1String("/storeimage/"))
        base = withoutTrailingSlash(VQAPISettings::imageBaseUrl()) + QLatin1Char('/');
    else if (contextPath == QLatin1String("userRegiest"))
        base = withoutTrailingSlash(VQAPISettings::registerBaseUrl());
    else
        return QString();
    const QUrl baseUrl(base);
    if (!baseUrl.isValid() || baseUrl.isRelative() || baseUrl.host().isEmpty())
        return base;
    return baseUrl.resolved(QUrl(forApiUrl)).toString(QUrl::FullyEncoded);
}

QString VQAPIDispatcher::getRequestAPI_1_UrlWithForUrlApi(const QString& forApiUrl)
{
    return getRealUrlWithDispatcherContextPath(QStringLiteral("/ledrix-api/"), forApiUrl);
}

QString VQAPIDispatcher::getRequestAPI_2_UrlWithForUrlApi(const QString& forApiUrl)
{
    return getRealUrlWithDispatcherContextPath(QStringLiteral("/ledrix-api2/"), forApiUrl);
}

QString VQAPIDispatcher::getRequestStoreAPIUrlWithForUrlApi(const QString& forApiUrl)
{
    return dispatcher().getRealUrlWithDispatcherContextPath(QStringLiteral("/pos/"), forApiUrl);
}

QString VQAPIDispatcher::getRequestAPI_Pay_UrlWithForUrlApi(const QString& forApiUrl)
{
    return getRealUrlWithDispatcherContextPath(QStringLiteral("/ledrix-pay"), forApiUrl);
}

QString VQAPIDispatcher::getRequestAPI_User_Register_UrlWithForUrlApi(const QString& forApiUrl)
{
    return getRealUrlWithDispatcherContextPath(QStringLiteral("userRegiest"), forApiUrl);
}

QString VQAPIDispatcher::getRequestAPI_VQWlaApi(const QString& forApiUrl)
{
    return getRealUrlWithDispatcherContextPath(QStringLiteral("/vqwlapi"), forApiUrl);
}

QString VQAPIDispatcher::getRequestAPI_VQThirdPartyCouponAPI(const QString& forApiUrl)
{
    return getRealUrlWithDispatcherContextPath(QStringLiteral("/ThirdCoupon"), forApiUrl);
}

QString VQAPIDispatcher::contextKeyOfContext(std::int32_t context)
{
    switch (context) {
    case 1: return QStringLiteral("/ledrix-api/");
    case 2: return QStringLiteral("/ledrix-api2/");
    case 3: return QStringLiteral("/pos/");
    case 4: return QStringLiteral("/ledrix-pay");
    case 5: return QStringLiteral("userRegiest");
    case 6: return QStringLiteral("/vqwlapi");
    case 7: return QStringLiteral("/ThirdCoupon");
    default: return QString();
    }
}

QString VQAPIDispatcher::requestUrlForContext(std::int32_t context, const QString& forApiUrl)
{
    const QString key = contextKeyOfContext(context);
    return key.isNull() ? QString() : getRealUrlWithDispatcherContextPath(key, forApiUrl);
}

QString VQAPIDispatcher::getRequestStoreImageUrl()
{
    return dispatcher().getRealUrlWithDispatcherContextPath(QStringLiteral("/storeimage/"), QStringLiteral(""));
}

QString VQAPIDispatcher::getH5RequestUrlForUrlApi(const QString& path)
{
    if (path.isNull())
        return QString();
    QString result;
    queue_->sync([&] {
        const State& state = *state_;
        if (!state.urlModelsDict)
            return;
        const State::ContextRows rows = state.urlModelsDict->value(QStringLiteral("newUserBase"));
        const auto row = rows.constFind(QStringLiteral("/"));
        if (row != rows.constEnd())
            result = row.value().toURLString() + path;
    });
    return result;
}

void VQAPIDispatcher::getRequestWebSocketHost(QString* host, std::uint16_t* port)
{
    QString foundHost;
    std::uint16_t foundPort = 0;
    queue_->sync([&] {
        const State& state = *state_;
        const std::optional<VQURLModel>& row = state.notifyBaseModel ? state.notifyBaseModel : state.wsBaseModel;
        if (row) {
            foundHost = row->domain;
            foundPort = static_cast<std::uint16_t>(row->port.value_or(0));
        } else {
            foundHost = VQAPISettings::pushHost();
            foundPort = vqapidispatcher_detail::kDefaultPushPort;
        }
    });
    if (host)
        *host = foundHost;
    if (port)
        *port = foundPort;
}

void VQAPIDispatcher::clearCache(const QString& account)
{
    VQAPIDispatcher& self = dispatcher();
    self.queue_->async([&self, account] {
        self.state_->account = account;
        self.state_->setConfig(std::nullopt);
        State::saveConfig(std::nullopt, account);
    });
}

std::int32_t VQAPIDispatcher::saveAreaIdWithAccount(const QString& account)
{
    std::int32_t areaId = vqapidispatcher_detail::kNoArea;
    queue_->sync([&] {
        state_->account = account;
        state_->loadDataFromDB();
        const std::optional<QJsonArray> saved = getConfig(account);
        if (saved && !saved->isEmpty())
            areaId = vqapidispatcher_detail::areaIdOfRows(*saved);
    });
    return areaId;
}

std::int32_t VQAPIDispatcher::getCurrentAreaId()
{
    VQAPIDispatcher& self = dispatcher();
    std::int32_t areaId = 0;
    self.queue_->sync([&] { areaId = self.state_->areaId; });
    return areaId;
}

QString VQAPIDispatcher::getSaveKey(const QString& account)
{
    return account + QStringLiteral("_KEY_DISPATCHER_DATA");
}

std::optional<QJsonArray> VQAPIDispatcher::getConfig(const QString& account)
{
    if (account.isEmpty())
        return std::nullopt;
    const QVariant stored = platform::UserDefaults::standard().object(getSaveKey(account));
    if (!stored.isValid())
        return std::nullopt;
    if (stored.typeId() == QMetaType::QVariantList)
        return QJsonArray::fromVariantList(stored.toList());
    const QJsonDocument document = QJsonDocument::fromJson(stored.toString().toUtf8());
    if (!document.isArray())
        return std::nullopt;
    return document.array();
}

void VQAPIDispatcher::resetForTesting()
{
    VQAPIDispatcher& self = dispatcher();
    self.queue_->sync([&self] { *self.state_ = State(); });
}
