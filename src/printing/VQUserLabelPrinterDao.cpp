#include "printing/VQUserLabelPrinterDao.h"

#include "core/database/DBConnection.h"
#include "core/database/LocalSchema.h"

#include <QString>

bool VQUserLabelPrinterDao::createTableWithDB(DBConnection& db)
{
    const bool created = db.executeUpdate(QStringLiteral(
        "create table if not exists `user_label_printer` (    `id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        "    `uid` TEXT NOT NULL,    `name` TEXT NOT NULL,    `userId` TEXT DEFAULT 0,    UNIQUE(`uid`,"
        " `userId`)    )"));
    return created;
}

namespace vquserlabelprinterdao_registration {
const localschema::CreationRegistration tables("VQUserLabelPrinterDao", &VQUserLabelPrinterDao::createTableWithDB);
} // namespace vquserlabelprinterdao_registration
