#include "account/VQCashier.h"

#include "core/database/DBResultSet.h"
#include "core/database/VQDatabaseHelpers.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonValue>

#include <openssl/crypto.h>

VQCashier::VQCashier(DBResultSet& rs, DBConnection&)
    : uid(uidForColumn(rs, QStringLiteral("uid")))
    , name(rs.stringForColumn(QStringLiteral("name")))
    , code(rs.stringForColumn(QStringLiteral("code")))
    , password(rs.stringForColumn(QStringLiteral("password")))
    , authFrontend(rs.longLongIntForColumn(QStringLiteral("auth_frontend")) != 0)
    , authBackend(rs.longLongIntForColumn(QStringLiteral("auth_backend")) != 0)
    , enabled(rs.longLongIntForColumn(QStringLiteral("enabled")) != 0)
{
}

QJsonObject VQCashier::toJsonObject() const
{
    const QString epoch = QStringLiteral("1970-01-01 00:00:00");
    return QJsonObject{
        {QStringLiteral("uid"), QJsonValue(static_cast<qint64>(uid))},
        {QStringLiteral("jobNumber"), code},
        {QStringLiteral("name"), name},
        {QStringLiteral("authFrontend"), authFrontend ? 1 : 0},
        {QStringLiteral("authBackend"), authBackend ? 1 : 0},
        {QStringLiteral("enable"), enabled ? 1 : 0},
        {QStringLiteral("createdDatetime"), epoch},
        {QStringLiteral("updatedDatetime"), epoch},
    };
}

bool VQCashier::passwordMatches(const QString& typed) const
{
    if (password.isNull()) // a row without a password admits nobody
        return false;
    // Digests of equal length, so neither the length nor the first differing
    // character shows in the time taken.
    const QByteArray stored = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray given = QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Sha256);
    return CRYPTO_memcmp(stored.constData(), given.constData(), static_cast<size_t>(stored.size())) == 0;
}
