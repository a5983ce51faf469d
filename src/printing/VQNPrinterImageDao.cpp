#include "printing/VQNPrinterImageDao.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"

bool VQNPrinterImageDao::createTableWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral(
        "create table if not exists `printer_image` (    `id` INTEGER PRIMARY KEY AUTOINCREMENT,    `uid` TEXT NOT "
        "NULL,    `imageName` TEXT NOT NULL,    `imagePath` TEXT NOT NULL,    `datetime` TEXT NOT NULL    )"));
}

std::shared_ptr<VQNPrinterImage> VQNPrinterImageDao::findByImageName(const QString& imageName)
{
    std::shared_ptr<VQNPrinterImage> found;
    VQDatabase::inDatabase([&](DBConnection& db) {
        const auto rows = fetchEntity<VQNPrinterImage>(
            db, QStringLiteral("select * from `printer_image` where `imageName`=? limit 1"), imageName);
        if (!rows.isEmpty())
            found = rows.first();
    });
    return found;
}

std::shared_ptr<VQNPrinterImage> VQNPrinterImageDao::findImage1() { return findByImageName(QStringLiteral("图片1")); }
std::shared_ptr<VQNPrinterImage> VQNPrinterImageDao::findImage2() { return findByImageName(QStringLiteral("图片2")); }
std::shared_ptr<VQNPrinterImage> VQNPrinterImageDao::findImage3() { return findByImageName(QStringLiteral("图片3")); }
std::shared_ptr<VQNPrinterImage> VQNPrinterImageDao::findImage4() { return findByImageName(QStringLiteral("图片4")); }

QList<std::shared_ptr<VQNPrinterImage>> VQNPrinterImageDao::findAllImages()
{
    QList<std::shared_ptr<VQNPrinterImage>> all;
    VQDatabase::inDatabase([&](DBConnection& db) {
        all = fetchEntity<VQNPrinterImage>(db, QStringLiteral("select * from `printer_image`"));
    });
    return all;
}

bool VQNPrinterImageDao::deleteAllWithDB(DBConnection& db)
{
    return db.executeUpdate(QStringLiteral("delete from `printer_image`"));
}
