#include "support/cloud/ProductionRoutes.h"

#include <QJsonValue>

namespace testsupport {

std::shared_ptr<ProductionBook> ProductionBook::install(StandinCloud& cloud)
{
    auto book = std::make_shared<ProductionBook>();
    std::weak_ptr<ProductionBook> weak = book;
    cloud.route(QStringLiteral("pos/v1/product/queryProduceConfig"), [weak](const StandinCloud::Request&) {
        QJsonObject answer{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
        if (const auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            if (self->config_)
                answer.insert(QStringLiteral("data"), *self->config_);
        }
        return StandinCloud::Answer::json(answer);
    });
    cloud.route(QStringLiteral("pos/v1/product/produce"), [weak](const StandinCloud::Request& r) {
        const auto self = weak.lock();
        if (!self)
            return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("fail")},
                                               {QStringLiteral("errorCode"), 1001}});
        std::lock_guard lock(self->mutex_);
        if (self->refuse_)
            return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("fail")},
                                               {QStringLiteral("errorCode"), 3201},
                                               {QStringLiteral("message"), QStringLiteral("库存不足")}});
        for (const QJsonValue& item : r.json().value(QStringLiteral("produceItems")).toArray())
            self->produced_ << item.toObject();
        return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                                           {QStringLiteral("errorCode"), 0}});
    });
    return book;
}

void ProductionBook::setConfig(const std::optional<QJsonArray>& entries)
{
    std::lock_guard lock(mutex_);
    config_ = entries;
}

void ProductionBook::refuseProduce(bool refuse)
{
    std::lock_guard lock(mutex_);
    refuse_ = refuse;
}

QList<QJsonObject> ProductionBook::produced() const
{
    std::lock_guard lock(mutex_);
    return produced_;
}

} // namespace testsupport
