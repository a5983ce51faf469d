#pragma once

#include "core/models/VQNCellData.h"

#include <QDateTime>
#include <QString>

// A titled time span of a form; a missing end is an invalid date.
class VQNBeginDateAndEndDateModel : public VQNCellData {
public:
    QString customTitle;
    QDateTime beginDate;
    QDateTime endDate;
};
