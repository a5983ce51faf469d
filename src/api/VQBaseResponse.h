#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>

// The "BaseResp" member of push-channel answers.
class VQBaseResponse {
public:
    std::int64_t Code = 0; // 0 means success
    QString Message;

    // Filled by member name; missing members keep their defaults.
    static VQBaseResponse fromJson(const QJsonObject& object);
    bool isSuccess() const { return Code == 0; }
};
