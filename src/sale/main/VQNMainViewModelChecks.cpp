// The checks of the dining screen before the cashier leaves the work in
// hand, enters the settings or the handover, or opens the production popup.
#include "sale/main/VQNMainViewModel.h"

#include "api/VQNMainHttpManager.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/retail/MainScreenChecks.h"
#include "sale/retail/RetailPrompts.h"
#include "stock/VQSemiFinishedProduct.h"

#include <QPointer>

#include <utility>

using namespace retailprompts;

void VQNMainViewModel::canNextStepWithCompletionBlock(std::function<void(bool canNext)> completion)
{
    auto answer = [completion](bool value) {
        if (completion)
            completion(value);
    };
    const std::int64_t mode = modeStatus.get();
    if (mode == 1 || mode == 2 || mode == 9) {
        if (isOrderComplete()) {
            answer(true);
            return;
        }
        refuse(text(mode == 1 ? "请完成当前的收银操作" : mode == 2 ? "请完成当前的退货操作" : "请完成当前的挂单追加操作"));
        answer(false);
        return;
    }
    const bool empty = !shoppingCartViewModel || !shoppingCartViewModel->modeDataList
        || shoppingCartViewModel->modeDataList->isEmpty();
    if (empty) {
        answer(true);
        return;
    }
    if (mode != 3) {
        refuse(text("请完成当前的操作"));
        answer(false);
        return;
    }
    QPointer<VQNMainViewModel> self(this);
    ask(text("提示"), text("当前盘点未提交，确定要退出吗"), text("取消"), {text("确定")}, [self, answer](int index) {
        if (!self || index != 1) {
            answer(false);
            return;
        }
        if (self->shoppingCartViewModel)
            self->shoppingCartViewModel->modeStatus.set(1);
        self->modeStatus.set(1);
        if (self->shoppingCartManager)
            self->shoppingCartManager->setModeStatus(1);
        VQModeStatusHelper::setModeStatus(1);
        // The pending changes stay in their table: the next count offers them again.
        if (self->shoppingCartManager)
            self->shoppingCartManager->actualClearForNOSale();
        self->refreshProductViews(true);
        answer(true);
    });
}

void VQNMainViewModel::processPushSettingWithComplete(std::function<void()> complete)
{
    QPointer<VQNMainViewModel> self(this);
    mainscreen::enterSettings(std::move(complete), [self, complete](const QString& message) {
        if (self)
            self->showNoticeWithMessage(message, 3, complete);
    });
}

void VQNMainViewModel::showNoticeWithMessage(const QString& message, std::int64_t, std::function<void()> complete)
{
    mainscreen::askBackOfficeCashier(message, std::move(complete));
}

void VQNMainViewModel::processPushHandoverWithBlock(std::function<void(bool handoverStatus)> block)
{
    QPointer<VQNMainViewModel> self(this);
    mainscreen::startHandover([self, block](bool handoverStatus) {
        if (self)
            self->actualHandoverWithBlock(block, handoverStatus);
    });
}

void VQNMainViewModel::actualHandoverWithBlock(std::function<void(bool handoverStatus)> block, bool handoverStatus)
{
    if (mainscreen::handoverAllowed(isOrderComplete()) && block)
        block(handoverStatus);
}

void VQNMainViewModel::processPushSemiFinishedProductProduceWithBlock(
    std::function<void(const QList<std::shared_ptr<VQSemiFinishedProduct>>& products)> block)
{
    // The facade shows the progress and its alerts; an empty or failed answer ends there.
    VQNMainHttpManager::queryProduceConfigWithCompletionBlock(
        [block](const VQNMainHttpManager::SemiFinishedList& products) {
            if (block)
                block(products);
        },
        [](const std::optional<VQError>&) {});
}
