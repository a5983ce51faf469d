#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/ValueStream.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class VQAuditStockRecord;

// What the retail and the dining main screens' view models share: the checks
// before the settings and the handover, the sold-out estimate kept on the
// device, the per-type throttle of sync notices and the "%lf" quantities of
// the no-sale lists. Main thread.
namespace mainscreen {

constexpr std::int64_t kShowHandoverDetailsRight = 1369619075620681065LL; // 交接班显示明细
constexpr std::int64_t kConfirmPurchaseRight = 1356752396878970742LL;     // 确认进货
constexpr std::int64_t kCashierSyncType = 41;

// A double as "%lf" writes it (six places), read back as a decimal number.
platform::Decimal lfDecimal(double value);

// The settings entry: a self-service device always asks for a back-office
// cashier; a signed-in back-office cashier passes at once; anyone else is
// offered `askCredentials` with the prompt text. `complete` runs on success only.
void enterSettings(std::function<void()> complete, const std::function<void(const QString& message)>& askCredentials);

// The job number and password prompt: asked again, with the reason in front
// of the one fixed text, until a cashier with back-office rights answers
// (then `complete`) or "取消". The signed-in cashier stays as it was.
void askBackOfficeCashier(const QString& message, std::function<void()> complete);

// The handover: with the details right `proceed(true)` at once, else after
// "是否交接班退出" is confirmed `proceed(false)`.
void startHandover(std::function<void(bool handoverStatus)> proceed);
// Whether a handover may go on: an order with lines is refused with the
// refusal sound and "有未结束交易,不能交班".
bool handoverAllowed(bool orderComplete);

// Every row of `audit_stock_record`.
QList<std::shared_ptr<VQAuditStockRecord>> savedAuditStockRecords();

// The sync notice, throttled per sync type: a notice of one type is never
// swallowed by a notice of another type that follows it. Notices may be
// posted on any thread; the handler runs on the main thread, never after
// this object or its context is gone.
class SyncNoticeThrottle {
public:
    using Handler = std::function<void(const platform::Notification& notice)>;
    SyncNoticeThrottle(double seconds, Handler handler, QObject* context);
    ~SyncNoticeThrottle();
    SyncNoticeThrottle(const SyncNoticeThrottle&) = delete;
    SyncNoticeThrottle& operator=(const SyncNoticeThrottle&) = delete;

private:
    struct State;
    std::shared_ptr<State> state_;
    platform::NotificationCenter::Token token_;
};

} // namespace mainscreen
