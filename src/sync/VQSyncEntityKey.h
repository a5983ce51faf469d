#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QString>

// One changed entity key of the poll sync.
class VQSyncEntityKey : public VQObject {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QDateTime datetime MEMBER datetime)
public:
    QString key;
    QDateTime datetime;
};
