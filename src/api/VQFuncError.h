#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// The error of local checks that are not cloud requests.
class VQFuncError {
public:
    std::uint64_t errorCode = 0;
    QString errorMsg;
    QVariant responseObject;

    // A null message becomes "数据错误" in the interface language.
    static VQFuncError errorResultModelWithErrorCode(std::uint64_t errorCode, const QString& errorMsg,
                                                     const QVariant& responseObject = QVariant());
};
