#pragma once

#include "api/VQHttpRequest.h"

#include <QString>

// Usage events of the sale flow, sent to the usage-report service as forms.
// Events are fire-and-forget: nothing waits for them or sees their outcome,
// and an event that cannot be sent is lost.
inline const QString kWebReportPayConfirmedKey = QStringLiteral("12000001");
inline const QString kWebReportScanQuantityKey = QStringLiteral("12000002");
inline const QString kWebReportCheckoutKey = QStringLiteral("12000003");
inline const QString kWebReportPayConfirmTimeKey = QStringLiteral("12000004");
inline const QString kWebReportCheckoutTimeKey = QStringLiteral("12000005");
inline const QString kWebReportProductQuantityKey = QStringLiteral("12000006");

class VQWebReportRequest {
public:
    // Sends one event in the background and returns at once. Nothing is sent
    // while the service's address is not set.
    static void simpleReportWithKey(const QString& key, const QString& value);

    // The event's form fields, in the order they are sent: "reportKey",
    // "deviceUid" (left out without a device number), "version", "channel",
    // "userId" (left out without a store), "visitorUid" ("0" without a
    // cashier), "traceId" (fresh for every event), "value".
    static VQFormFields reportFields(const QString& key, const QString& value);
    // The service's address for events; empty while its base is not set.
    static QString reportUrl();
};
