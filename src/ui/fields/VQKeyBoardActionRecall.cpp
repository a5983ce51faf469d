#include "ui/fields/VQKeyBoardActionRecall.h"

VQKeyBoardActionRecall VQKeyBoardActionRecall::recallWithSuccess(bool success, const QString& errorMessage)
{
    VQKeyBoardActionRecall recall;
    recall.success = success;
    recall.errorMessage = errorMessage;
    return recall;
}

QJsonObject VQKeyBoardActionRecall::toJsonObject() const
{
    QJsonObject json{{QStringLiteral("success"), success}};
    if (!errorMessage.isNull())
        json.insert(QStringLiteral("errorMessage"), errorMessage);
    return json;
}
