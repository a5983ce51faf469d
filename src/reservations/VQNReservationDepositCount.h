#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// The number of reservations on one day.
struct VQNReservationDepositCount {
    QString date;
    std::int32_t count = 0;

    static std::shared_ptr<VQNReservationDepositCount> fromJson(const QJsonObject& json);
};
