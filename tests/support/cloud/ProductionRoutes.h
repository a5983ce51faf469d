#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <memory>
#include <mutex>
#include <optional>

namespace testsupport {

// Semi-finished production. "pos/v1/product/queryProduceConfig" answers the
// configuration under "data" (no "data" at all while it is nullopt);
// "pos/v1/product/produce" keeps each "produceItems" element, or refuses
// with code 3201 "库存不足" while refusal is on.
class ProductionBook {
public:
    static std::shared_ptr<ProductionBook> install(StandinCloud& cloud);

    void setConfig(const std::optional<QJsonArray>& entries);
    void refuseProduce(bool refuse);
    QList<QJsonObject> produced() const;

private:
    mutable std::mutex mutex_;
    std::optional<QJsonArray> config_;
    QList<QJsonObject> produced_;
    bool refuse_ = false;
};

} // namespace testsupport
