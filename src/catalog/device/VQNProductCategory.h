#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <memory>

// One category added on the device, as the batch add sends it.
class VQNProductCategory : public VQObject {
public:
    std::int64_t categoryUid = 0;
    std::int64_t categoryParentUid = 0;
    QString categoryName;
    std::int32_t enable = 0;
    std::int64_t categoryType = 0;

    QVariantMap cloudForm() const;
    QJsonObject toJsonObject() const override;

    // One enabled first-level record per name, in order: the uid adds the
    // name's position to the time-based uid, so names entered together
    // never share one.
    static QList<std::shared_ptr<VQNProductCategory>> categoriesWithNames(const QStringList& names,
                                                                          std::int64_t categoryType);
};
