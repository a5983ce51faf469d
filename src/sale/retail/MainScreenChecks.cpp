#include "sale/retail/MainScreenChecks.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/rights/CMCashierAuth.h"
#include "account/rights/VQCashierAuthControl.h"
#include "core/database/DBConnection.h"
#include "core/database/DBResultSet.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQAppContext.h"
#include "devices/VQSoundService.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "sale/retail/RetailPrompts.h"
#include "stock/VQAuditStockRecord.h"
#include "sync/SyncNotices.h"

#include <QPointer>

#include <cstdio>
#include <optional>
#include <utility>

using namespace retailprompts;

namespace mainscreen {

platform::Decimal lfDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lf", value);
    return platform::Decimal::fromString(QString::fromLatin1(buffer));
}

void enterSettings(std::function<void()> complete, const std::function<void(const QString& message)>& askCredentials)
{
    if (VQAppContext::getIsSelfHelp()) {
        ask(QString(), text("请输入收银员工号密码"), text("取消"), {text("确定")}, [complete](int index) {
            if (index == 1)
                VQCashierAuthControl::popupSettingAlertViewWithMessage(text("请输入收银员工号密码"), complete);
        });
        return;
    }
    const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
    if (cashier && cashier->authBackend) {
        if (complete)
            complete();
        return;
    }
    ask(QString(), text("您没有后台管理权限，是否输入有该权限的工号"), text("取消"), {text("确定")},
        [askCredentials](int index) {
            if (index == 1 && askCredentials)
                askCredentials(text("请输入有后台管理权限的工号和密码"));
        });
}

void askBackOfficeCashier(const QString& message, std::function<void()> complete)
{
    platform::Prompts::shared().credentialsPrompt(
        QString(), message, [complete](std::optional<platform::Prompts::Credentials> credentials) {
            if (!credentials)
                return;
            const QString prompt = text("请输入有后台管理权限的工号和密码");
            // Each reason stands before the one prompt text; it does not pile up.
            auto again = [&](const char* reason) {
                askBackOfficeCashier(QStringLiteral("%1,%2").arg(text(reason), prompt), complete);
            };
            const std::shared_ptr<VQCashier> cashier = VQCashierDao::findByCode(credentials->account);
            if (!cashier) {
                again("收银员不存在");
                return;
            }
            if (!cashier->passwordMatches(credentials->password)) {
                again("密码错误");
                return;
            }
            if (!cashier->authBackend) {
                again("权限不足");
                return;
            }
            if (complete)
                complete();
        });
}

void startHandover(std::function<void(bool handoverStatus)> proceed)
{
    if (CMCashierAuth::hasCashierAuthForCurrCashier(kShowHandoverDetailsRight)) {
        if (proceed)
            proceed(true);
        return;
    }
    ask(QString(), text("是否交接班退出"), text("取消"), {text("确定")}, [proceed](int index) {
        if (index == 1 && proceed)
            proceed(false);
    });
}

bool handoverAllowed(bool orderComplete)
{
    if (orderComplete)
        return true;
    VQSoundService::playSound(VQSoundService::Disable);
    platform::Prompts::shared().alert(
        {QString(), text("有未结束交易,不能交班"), {{text("确定"), platform::Prompts::ButtonStyle::Cancel}}},
        [](int) {});
    return false;
}

QList<std::shared_ptr<VQAuditStockRecord>> savedAuditStockRecords()
{
    QList<std::shared_ptr<VQAuditStockRecord>> records;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select `productUid`, `isAuditStock`, `auditStock`, `productUnitUid` "
                                                 "from `audit_stock_record`"));
        while (rs && rs->next()) {
            auto record = std::make_shared<VQAuditStockRecord>();
            record->productUid = rs->stringForColumnIndex(0).toLongLong();
            record->isAuditStock = rs->intForColumnIndex(1);
            record->auditStock = platform::Decimal::fromString(rs->stringForColumnIndex(2));
            record->productUnitUid = rs->stringForColumnIndex(3).toLongLong();
            records.append(record);
        }
    });
    return records;
}

struct SyncNoticeThrottle::State {
    double seconds = 0;
    Handler handler;
    QPointer<QObject> context;
    QHash<std::int64_t, std::shared_ptr<platform::ValueStream<platform::Notification>>> streams;

    std::shared_ptr<platform::ValueStream<platform::Notification>> streamFor(std::int64_t type)
    {
        auto found = streams.find(type);
        if (found != streams.end())
            return found.value();
        auto head = platform::ValueStream<platform::Notification>::create();
        head->throttle(seconds)->subscribe([h = handler](const platform::Notification& notice) { h(notice); },
                                           context.data());
        streams.insert(type, head);
        return head;
    }
};

SyncNoticeThrottle::SyncNoticeThrottle(double seconds, Handler handler, QObject* context)
    : state_(std::make_shared<State>())
{
    state_->seconds = seconds;
    state_->handler = std::move(handler);
    state_->context = context;
    std::weak_ptr<State> weak = state_;
    token_ = platform::NotificationCenter::defaultCenter().addObserver(
        VQSyncNotification, nullptr, [weak](const platform::Notification& notification) {
            platform::dispatchMain([weak, notification] {
                const auto state = weak.lock();
                if (!state || !state->context)
                    return;
                state->streamFor(notification.userInfo.value(SyncTypeKey).toLongLong())->send(notification);
            });
        });
}

SyncNoticeThrottle::~SyncNoticeThrottle()
{
    platform::NotificationCenter::defaultCenter().removeObserver(token_);
}

} // namespace mainscreen
