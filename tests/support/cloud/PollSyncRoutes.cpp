#include "support/cloud/PollSyncRoutes.h"

#include <QJsonArray>
#include <QJsonValue>

namespace testsupport {

namespace pollsyncroutes_detail {

StandinCloud::Answer success(const QJsonValue& data)
{
    return StandinCloud::Answer::json(
        {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}, {QStringLiteral("data"), data}});
}

} // namespace pollsyncroutes_detail

using namespace pollsyncroutes_detail;

void PollSyncCloud::install(StandinCloud& cloud)
{
    cloud.route(QStringLiteral("pos/v1/sync/getSyncPollInitData"), [this](const StandinCloud::Request&) {
        std::lock_guard lock(mutex_);
        return success(QJsonObject{{QStringLiteral("maxSizeOfQuerySyncByEntityKeys"), maxSize_},
                                   {QStringLiteral("postBackKey"), initKey_}});
    });
    cloud.route(QStringLiteral("pos/v1/sync/querySyncEntityKeys"),
                [this](const StandinCloud::Request& request) { return keys(request); });
    cloud.route(QStringLiteral("pos/v1/sync/querySyncByEntityKeys"),
                [this](const StandinCloud::Request& request) { return changes(request); });
    cloud.route(QStringLiteral("pos/v1/sync/addSyncConfirmed"), [this](const StandinCloud::Request& request) {
        std::lock_guard lock(mutex_);
        for (const QJsonValue& key : request.json().value(QStringLiteral("entityKeys")).toArray())
            confirmed_ << key.toString();
        return success(QJsonValue());
    });
}

void PollSyncCloud::setInitData(int maxSize, const QString& postBackKey)
{
    std::lock_guard lock(mutex_);
    maxSize_ = maxSize;
    initKey_ = postBackKey;
}

void PollSyncCloud::setKeyPages(const QList<QStringList>& pages)
{
    std::lock_guard lock(mutex_);
    pages_ = pages;
    nextPage_ = 0;
}

void PollSyncCloud::setChange(const QString& key, const QJsonObject& change)
{
    std::lock_guard lock(mutex_);
    changes_.insert(key, change);
}

void PollSyncCloud::setAcceptedBatch(int keys)
{
    std::lock_guard lock(mutex_);
    acceptedBatch_ = keys;
}

QStringList PollSyncCloud::confirmedKeys() const
{
    std::lock_guard lock(mutex_);
    return confirmed_;
}

StandinCloud::Answer PollSyncCloud::keys(const StandinCloud::Request&)
{
    std::lock_guard lock(mutex_);
    const QStringList page = nextPage_ < pages_.size() ? pages_.at(nextPage_) : QStringList();
    const int number = nextPage_ < pages_.size() ? ++nextPage_ : nextPage_;
    QJsonArray listed;
    for (const QString& key : page)
        listed.append(QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("datetime"), QStringLiteral("2026-12-17 08:00:00")}});
    return success(QJsonObject{{QStringLiteral("needQueryNextPage"), number < pages_.size() ? 1 : 0},
                               {QStringLiteral("postBackKey"), QStringLiteral("pbk-%1").arg(number)},
                               {QStringLiteral("syncEntityKeys"), listed}});
}

StandinCloud::Answer PollSyncCloud::changes(const StandinCloud::Request& request)
{
    std::lock_guard lock(mutex_);
    const QJsonArray asked = request.json().value(QStringLiteral("entityKeys")).toArray();
    if (acceptedBatch_ > 0 && asked.size() > acceptedBatch_)
        return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("fail")},
                                           {QStringLiteral("errorCode"), 8001},
                                           {QStringLiteral("message"), QStringLiteral("too many keys")}});
    QJsonArray found;
    for (const QJsonValue& key : asked) {
        if (changes_.contains(key.toString()))
            found.append(changes_.value(key.toString()));
    }
    return success(found);
}

} // namespace testsupport
