#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

// One request to the cloud to open cases of an item product whose stock runs
// short. Equal when they are for the same item product.
class VQUnPackCaseProductRequestModel : public VQObject {
public:
    VQUnPackCaseProductRequestModel() = default;
    // A request with a new local uid.
    VQUnPackCaseProductRequestModel(std::int64_t productUid, const QString& atLeastNeedCaseItemProductStock);

    // The quantity text a request carries: six decimals, locale-free (2.5 is
    // "2.500000").
    static QString stockText(double quantity);

    QJsonObject toJsonObject() const override;
    bool operator==(const VQUnPackCaseProductRequestModel& other) const
    {
        return caseItemProductUid == other.caseItemProductUid;
    }

    std::int64_t unPackUid = 0;
    std::int64_t caseItemProductUid = 0;
    QString atLeastNeedCaseItemProductStock;
};
