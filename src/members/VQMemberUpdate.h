#pragma once

#include "api/VQParameters.h"
#include "platform/decimal/Decimal.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The member form as a request record: its properties with a value are the
// body of a member update, and toNewMemberJsonData() the new-member object.
class VQMemberUpdate : public VQParameters {
    Q_GADGET
    Q_PROPERTY(qint64 customerUid MEMBER customerUid)
    Q_PROPERTY(int active MEMBER active)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tel MEMBER tel)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString remarks MEMBER remarks)
    Q_PROPERTY(QString birthday MEMBER birthday)
    Q_PROPERTY(QString createdDate MEMBER createdDate)
    Q_PROPERTY(QString expiryDate MEMBER expiryDate)
    Q_PROPERTY(platform::Decimal discount MEMBER discount)
    Q_PROPERTY(qint64 customerCategoryUid MEMBER customerCategoryUid)
    Q_PROPERTY(int credit MEMBER credit)
    Q_PROPERTY(int enable MEMBER enable)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(qint64 guiderUid MEMBER guiderUid)
    Q_PROPERTY(QVariant customerExt MEMBER customerExt)
    Q_PROPERTY(int ignoreSamePhone MEMBER ignoreSamePhone)
public:
    VQ_PARAMETERS_RECORD

    qint64 customerUid = 0;
    int active = 0;
    QString number;
    QString name;
    QString tel;
    QString email;
    QString address;
    QString remarks;
    QString birthday;
    QString createdDate;
    QString expiryDate;
    platform::Decimal discount;
    qint64 customerCategoryUid = 0;
    int credit = 0;
    int enable = 0;
    QString password;
    qint64 guiderUid = 0;
    QVariant customerExt; // a QVariantMap when set
    int ignoreSamePhone = 0;

    // The new-member object. Texts without a value go as empty texts.
    QVariantMap toNewMemberJsonData() const;
};
