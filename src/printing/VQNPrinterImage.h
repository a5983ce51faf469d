#pragma once

#include "core/database/VQObject.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class DBConnection;
class DBResultSet;

// One row of `printer_image`: a picture the store uploaded for its printed
// documents ("图片1" … "图片4" = printer images 1 to 4).
class VQNPrinterImage : public VQObject {
public:
    VQNPrinterImage() = default;
    VQNPrinterImage(DBResultSet& rs, DBConnection& db);

    // A row with a picture path.
    bool isUsable() const { return !imagePath.isEmpty(); }

    std::int32_t _id = 0;
    std::int64_t uid = 0;
    QString imageName;
    QString imagePath;
    QDateTime datetime;
};
