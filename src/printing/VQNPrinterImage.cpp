#include "printing/VQNPrinterImage.h"

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"

VQNPrinterImage::VQNPrinterImage(DBResultSet& rs, DBConnection& /*db*/)
    : _id(rs.intForColumn(QStringLiteral("id")))
    , uid(uidForColumn(rs, QStringLiteral("uid")))
    , imageName(rs.stringForColumn(QStringLiteral("imageName")))
    , imagePath(rs.stringForColumn(QStringLiteral("imagePath")))
    , datetime(rs.dateForColumnIndex(rs.columnIndexForName(QStringLiteral("datetime"))))
{
}
