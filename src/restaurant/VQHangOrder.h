#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQItem;
class VQMember;

// The area and tables a parked order is on, as the parked order holds them.
struct VQSArea {
    std::int64_t uid = 0; // 0: not on a table
    QString name;
};
struct VQSTable {
    std::int64_t uid = 0;
    QString name;
};

// A parked order (hang = park): the fields the timed-service recomputation
// reads and writes. Its table and the rest of its fields come with the
// parked-order screens.
class VQHangOrder : public VQObject {
public:
    QJsonObject toJsonObject() const override;

    // A parked order from its JSON form (as the host sends it): uid, numbers,
    // guider, remarks and diners; its lines are not read.
    static std::shared_ptr<VQHangOrder> fromJsonData(const QJsonObject& json);

    // A copy whose lines are copies too; the original is not changed.
    std::shared_ptr<VQHangOrder> deepcopy() const;

    QString uid;
    QDateTime datetime; // when it was parked
    QString markNO;     // the mark number its row is found by
    platform::Decimal netAmount;
    QList<std::shared_ptr<VQItem>> items;
    std::shared_ptr<VQSArea> area;
    QList<std::shared_ptr<VQSTable>> tableList;
    QString showName; // its suffix among the orders of its table; the first is "01"
    QString tabletNO; // plate number
    std::int64_t guiderUid = 0;
    QString remarks;
    std::int32_t peoples = 0; // diners
    // The member the order was parked with, whose prices the order is
    // computed at; none for an order without member. Deep copies share it.
    std::shared_ptr<VQMember> member;
};
