#pragma once

#include <QString>
#include <QVariantList>

#include <cstdint>

// One built statement of a JSON description, with its bound values in order.
// A refused statement (one that would reach every row, or whose parts could
// not be written) is never run and answers as failed.
struct CLSQLExecEntity {
    std::int64_t sqlEntityItemUid = 0;
    QString cloudTableName;
    QString actionName;
    QString sql;
    QVariantList values;
    bool refused = false;
};
