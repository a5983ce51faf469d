#include "account/rights/VQCashierAuthControl.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "account/rights/VQCashierRights.h"
#include "core/options/VQAppContext.h"
#include "foundation/text/StringTransforms.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

namespace vqcashierauthcontrol_detail {

using platform::Prompts;

struct NamedRight {
    std::int64_t id;
    const char16_t* name;
};

const NamedRight kNamedRights[] = {
    {cashierauth::kOpenCashDrawer, u"开启钱箱"},
    {cashierauth::kChangeLinePrice, u"修改单品价格"},
    {cashierauth::kChangeLineDiscount, u"修改单品折扣"},
    {cashierauth::kChangeOrderPrice, u"修改整单价格"},
    {cashierauth::kDailyClosing, u"日结"},
    {cashierauth::kChangeOrderDiscount, u"修改整单折扣"},
    {cashierauth::kRoundOffFen, u"自动抹零（分"},
    {cashierauth::kRoundOffJiao, u"自动抹零（角）"},
    {cashierauth::kWholesaleMode, u"批发模式"},
    {cashierauth::kCounterFullScreen, u"前台全屏"},
    {cashierauth::kConfirmGoodsReceived, u"确认进货"},
    {cashierauth::kLogOffStoreAccount, u"注销账号"},
    {cashierauth::kShowStockFigures, u"明盘"},
    {cashierauth::kChangeProductStock, u"修改商品库存"},
    {cashierauth::kHandoverShowsDetail, u"交接班显示明细"},
    {cashierauth::kEditMember, u"编辑会员"},
    {cashierauth::kAddMember, u"新增会员"},
    {cashierauth::kReprintReceipt, u"补打单据"},
    {cashierauth::kShowBackOfficeEntry, u"显示后台入口"},
    {cashierauth::kCounterStockTransfer, u"前台调货"},
    {cashierauth::kMemberRecharge, u"会员充值"},
    {cashierauth::kShowPurchasePriceAndProfit, u"显示进货价及利润"},
    {cashierauth::kReversePaidOrder, u"撤销单据"},
    {cashierauth::kCounterRefund, u"前台退货"},
    {cashierauth::kBlindHandover, u"盲交"},
    {cashierauth::kDeleteParkedOrder, u"删除挂单单据"},
    {cashierauth::kStockCount, u"盘点/估清"},
    {cashierauth::kCounterGoodsOrdering, u"前台订货"},
    {cashierauth::kSubmitPurchase, u"提交进货"},
    {cashierauth::kRecordDiscard, u"报损"},
    {cashierauth::kGiveProductFree, u"赠送商品"},
    {cashierauth::kReduceCartLines, u"购物车删减商品"},
    {cashierauth::kNegativeRecharge, u"负数充值"},
};

QString text(const char16_t* chinese)
{
    return VQInternationalControl::localizedText(QString::fromUtf16(chinese));
}

// The localised pattern with its "%@" places filled in order. The values are
// put in as they are: a name holding "%1" or "%@" is not read as a place.
QString filled(const char16_t* pattern, const QStringList& values)
{
    return StringTransforms::fillingPlaces(text(pattern), values);
}

// "reason,suffix", the form of every retry message.
QString reasonThen(const char16_t* reason, const QString& suffix)
{
    return QStringLiteral("%1,%2").arg(text(reason), suffix);
}

// The override prompt's message: ask for a cashier holding the right.
QString askForCashierWithRight(std::int64_t authID)
{
    return filled(u"请输入有%@权限的收银员工号密码", {VQCashierAuthControl::getAuthNameWithAuthID(authID)});
}

void confirmAlert(const QString& title, const QString& message, std::function<void(bool confirmed)> completion)
{
    Prompts::Alert alert;
    alert.title = title;
    alert.message = message;
    alert.buttons = {{text(u"取消"), Prompts::ButtonStyle::Cancel}, {text(u"确定"), Prompts::ButtonStyle::Default}};
    Prompts::shared().alert(alert, [completion = std::move(completion)](int index) { completion(index == 1); });
}

} // namespace vqcashierauthcontrol_detail

bool VQCashierAuthControl::hasCashierAuthWithAuthID(std::int64_t authID)
{
    return VQCashierRights::forSignedInCashier().holds(authID);
}

bool VQCashierAuthControl::hasCashierAuthWithAuthID(std::int64_t authID, std::int64_t cashierUid)
{
    return VQCashierRights::forCashierUid(cashierUid).holds(authID);
}

bool VQCashierAuthControl::hasNoneCashierAuthWithAuthID(std::int64_t authID)
{
    const VQCashierRights rights = VQCashierRights::forSignedInCashier();
    return rights.hasCashier() && !rights.holds(authID);
}

bool VQCashierAuthControl::hasNoneCashierAuthWithAuthID(std::int64_t authID, std::int64_t cashierUid)
{
    return !hasCashierAuthWithAuthID(authID, cashierUid);
}

bool VQCashierAuthControl::hasNullCashierAuthWithAuthID(std::int64_t authID, std::int64_t cashierUid)
{
    return VQCashierRights::forCashierUid(cashierUid).isNull(authID);
}

QString VQCashierAuthControl::getAuthNameWithAuthID(std::int64_t authID)
{
    for (const auto& right : vqcashierauthcontrol_detail::kNamedRights) {
        if (right.id == authID)
            return vqcashierauthcontrol_detail::text(right.name);
    }
    return QStringLiteral(""); // empty, not null: it goes into texts
}

void VQCashierAuthControl::verifyCashierAuthWithAuthID(std::int64_t authID, bool isForbid,
                                                       CashierBlock completionBlock, std::function<void()> cancelBlock)
{
    using namespace vqcashierauthcontrol_detail;
    const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
    const VQCashierRights rights = cashier ? VQCashierRights::forCashierUid(cashier->uid) : VQCashierRights();
    if (rights.passes(authID, isForbid)) {
        if (completionBlock)
            completionBlock(cashier);
        return;
    }
    const QString message = QStringLiteral("%1%2%3,%4")
                                .arg(text(u"您没有"), text(u"权限"), getAuthNameWithAuthID(authID),
                                     text(u"是否输入有该权限的收银员工号密码"));
    confirmAlert(text(u"提示"), message,
                 [authID, isForbid, completionBlock = std::move(completionBlock),
                  cancelBlock = std::move(cancelBlock)](bool confirmed) {
                     if (!confirmed) {
                         if (cancelBlock)
                             cancelBlock();
                         return;
                     }
                     showNoticeWithAuthID(authID, isForbid, askForCashierWithRight(authID), kLoginAndPasswordInput,
                                          completionBlock, cancelBlock);
                 });
}

void VQCashierAuthControl::verifyCashierAuthWithAuthID(std::int64_t authID, bool isForbid, bool isNullAvailable,
                                                       CashierBlock completionBlock, std::function<void()> cancelBlock)
{
    if (isNullAvailable) {
        const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
        if (cashier && hasNullCashierAuthWithAuthID(authID, cashier->uid)) {
            if (completionBlock)
                completionBlock(cashier);
            return;
        }
    }
    verifyCashierAuthWithAuthID(authID, isForbid, std::move(completionBlock), std::move(cancelBlock));
}

void VQCashierAuthControl::showNoticeWithAuthID(std::int64_t authID, bool isForbid, const QString& message,
                                                int alertViewStyle, CashierBlock complete,
                                                std::function<void()> cancelBlock)
{
    using namespace vqcashierauthcontrol_detail;
    // Granting needs a job number and a password, so the prompt always asks
    // both, whatever style a caller names.
    platform::Prompts::shared().credentialsPrompt(
        QString(), message,
        [authID, isForbid, alertViewStyle, complete = std::move(complete),
         cancelBlock = std::move(cancelBlock)](std::optional<Prompts::Credentials> credentials) {
            if (!credentials) {
                if (cancelBlock)
                    cancelBlock();
                return;
            }
            const QString retry = askForCashierWithRight(authID);
            auto again = [&](const char16_t* reason) {
                showNoticeWithAuthID(authID, isForbid, reasonThen(reason, retry), alertViewStyle, complete,
                                     cancelBlock);
            };
            const std::shared_ptr<VQCashier> cashier = VQCashierDao::findByCode(credentials->account);
            if (!cashier) {
                again(u"收银员不存在");
                return;
            }
            if (!cashier->passwordMatches(credentials->password)) {
                again(u"密码错误");
                return;
            }
            if (!VQCashierRights::forCashierUid(cashier->uid).passes(authID, isForbid)) {
                again(u"权限不足");
                return;
            }
            if (complete)
                complete(cashier);
        });
}

void VQCashierAuthControl::popupSettingAlertViewWithMessage(const QString& message, std::function<void()> complete)
{
    using namespace vqcashierauthcontrol_detail;
    const QString suffix = text(u"请重新输入");
    platform::Prompts::shared().credentialsPrompt(
        QString(), message,
        [suffix, complete = std::move(complete)](std::optional<Prompts::Credentials> credentials) {
            if (!credentials)
                return;
            auto again = [&](const QString& reason) { popupSettingAlertViewWithMessage(reason, complete); };
            if (credentials->account.isEmpty()) {
                again(reasonThen(u"收银员工号为空", suffix));
                return;
            }
            const std::shared_ptr<VQCashier> cashier = VQCashierDao::findByCode(credentials->account);
            if (!cashier) {
                again(reasonThen(u"收银员不存在", suffix));
                return;
            }
            if (credentials->password.isEmpty()) {
                again(reasonThen(u"收银员密码为空", suffix));
                return;
            }
            if (!cashier->passwordMatches(credentials->password)) {
                again(reasonThen(u"密码错误", suffix));
                return;
            }
            if (!cashier->authBackend) {
                again(text(u"您没有后台权限"));
                return;
            }
            if (complete)
                complete();
        });
}

void VQCashierAuthControl::processPushSettingWithComplete(std::function<void()> complete)
{
    using namespace vqcashierauthcontrol_detail;
    const std::shared_ptr<const VQCashier> cashier = VQAppContext::getCashier();
    const QString message = filled(u"请输入收银员工号密码", cashier ? QStringList{cashier->name, cashier->code}
                                                                   : QStringList{QString(), QString()});
    confirmAlert(QString(), message, [complete = std::move(complete)](bool confirmed) {
        if (confirmed)
            popupSettingAlertViewWithMessage(text(u"请输入收银员工号密码"), complete);
    });
}
