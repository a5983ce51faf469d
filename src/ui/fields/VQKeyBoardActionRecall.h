#pragma once

#include "core/database/VQObject.h"

#include <QString>

// The answer of an input rule: whether the input passes and, when it does
// not, the message to show. The message is null whenever success is true.
class VQKeyBoardActionRecall : public VQObject {
public:
    VQKeyBoardActionRecall() = default;

    static VQKeyBoardActionRecall recallWithSuccess(bool success, const QString& errorMessage);

    bool success = false;
    QString errorMessage;

    QJsonObject toJsonObject() const override;
};
