#pragma once

#include "core/database/VQObject.h"
#include "printing/VQNPrinterImage.h"

#include <QList>
#include <QString>

#include <memory>

class DBConnection;

// The table `printer_image`, filled only by data synchronisation. The finders
// run through the database queue and must not be called inside a database block.
class VQNPrinterImageDao : public VQObject {
public:
    [[nodiscard]] static bool createTableWithDB(DBConnection& db);
    // The first row of that name; nullptr when none (or the table cannot be read).
    static std::shared_ptr<VQNPrinterImage> findByImageName(const QString& imageName);
    static std::shared_ptr<VQNPrinterImage> findImage1();
    static std::shared_ptr<VQNPrinterImage> findImage2();
    static std::shared_ptr<VQNPrinterImage> findImage3();
    static std::shared_ptr<VQNPrinterImage> findImage4();
    static QList<std::shared_ptr<VQNPrinterImage>> findAllImages();
    [[nodiscard]] static bool deleteAllWithDB(DBConnection& db);
};
