#pragma once

#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

// What the pay service answers when the customer is to scan the screen: the
// QR codes to show and the local order number(s) to ask about afterwards.
// Read null-tolerantly from the answer's "result".

// One QR code of the old pay API, for one pay method.
struct VQClientScanPosQRCodeData {
    QString paymethod;
    QString qrCodeData;

    static std::shared_ptr<VQClientScanPosQRCodeData> fromJson(const QJsonObject& json)
    {
        auto data = std::make_shared<VQClientScanPosQRCodeData>();
        data->paymethod = foundation::textValue(json.value(QStringLiteral("paymethod")));
        data->qrCodeData = foundation::textValue(json.value(QStringLiteral("qrCodeData")));
        return data;
    }
};

// Old pay API: one local order number for all the QR codes.
struct VQClientScanPosResult {
    QString localOrderNo;
    QList<std::shared_ptr<VQClientScanPosQRCodeData>> qrCodeDatas;

    static std::shared_ptr<VQClientScanPosResult> fromJson(const QJsonObject& json)
    {
        auto result = std::make_shared<VQClientScanPosResult>();
        result->localOrderNo = foundation::textValue(json.value(QStringLiteral("localOrderNo")));
        for (const QJsonValue& element : json.value(QStringLiteral("qrCodeDatas")).toArray()) {
            if (element.isObject())
                result->qrCodeDatas.append(VQClientScanPosQRCodeData::fromJson(element.toObject()));
        }
        return result;
    }
};

// New pay API: one local order number and one QR code per pay method.
struct VQNewClientScanPosResult {
    QString localOrderNo;
    QString externalOrderNo;
    QString qrCode;
    std::int64_t paymethodCode = 0;
    std::int64_t paymentId = 0;

    static std::shared_ptr<VQNewClientScanPosResult> fromJson(const QJsonObject& json)
    {
        auto result = std::make_shared<VQNewClientScanPosResult>();
        result->localOrderNo = foundation::textValue(json.value(QStringLiteral("localOrderNo")));
        result->externalOrderNo = foundation::textValue(json.value(QStringLiteral("externalOrderNo")));
        result->qrCode = foundation::textValue(json.value(QStringLiteral("qrCode")));
        result->paymethodCode = foundation::longLongValue(json.value(QStringLiteral("paymethodCode")));
        result->paymentId = foundation::longLongValue(json.value(QStringLiteral("paymentId")));
        return result;
    }
};
