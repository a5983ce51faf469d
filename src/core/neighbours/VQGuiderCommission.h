#pragma once

#include "core/database/VQObject.h"
#include "core/neighbours/VQSchemeCommission.h"

#include <QList>
#include <QString>

#include <memory>

class DBConnection;
class DBResultSet;

// The commission of one guider on one sale line, a row of `VQGuiderCommission`
// (columns carry a leading "_"), with the commission schemes it was paid by.
class VQGuiderCommission : public VQObject {
public:
    VQGuiderCommission() = default;
    VQGuiderCommission(DBResultSet& rs, DBConnection& db);

    QString uid;
    QString itemUid;
    QString guiderUid;
    QString guiderName;
    QString guiderJobNumber;
    QString guiderType;
    int appendMode = 0;
    QList<std::shared_ptr<VQSchemeCommission>> schemeCommissions;

    // Copies every field; the schemes are copies too.
    std::shared_ptr<VQGuiderCommission> copy() const
    {
        auto made = std::make_shared<VQGuiderCommission>(*this);
        for (auto& scheme : made->schemeCommissions)
            if (scheme)
                scheme = scheme->copy();
        return made;
    }
};
