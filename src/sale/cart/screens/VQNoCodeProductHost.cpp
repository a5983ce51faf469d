#include "sale/cart/screens/VQNoCodeProductHost.h"

#include "account/VQCashier.h"
#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "core/screens/VQViewManager.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/uikit/TextField.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/cart/screens/VQNoCodeProductView.h"
#include "ui/fields/TextFieldMoney.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QPushButton>

#include <memory>
#include <utility>

VQNoCodeProductHost::VQNoCodeProductHost(QWidget* hostView, InputRule rule, AddItemBlock addItemForProduct,
                                         QObject* parent)
    : QObject(parent)
    , hostView_(hostView)
    , rule_(rule)
    , addItemForProduct_(std::move(addItemForProduct))
{
}

VQNoCodeProductHost::~VQNoCodeProductHost()
{
    if (view_ && view_->sk1())
        view_->sk1()->setDelegate(nullptr);
}

void VQNoCodeProductHost::showNoCodeProductView()
{
    QPointer<VQNoCodeProductHost> self(this);
    VQCashierAuthControl::verifyCashierAuthWithAuthID(
        cashierauth::kAddProductWithoutCode, true,
        [self](std::shared_ptr<const VQCashier>) {
            if (self)
                self->presentView();
        },
        nullptr);
}

void VQNoCodeProductHost::presentView()
{
    if (!hostView_ || view_)
        return;
    view_ = VQViewManager::loadViewOfClass<VQNoCodeProductView>();
    view_->sk1()->setDelegate(this);
    VQBlurViewControl::addRealTimeBlurViewToView(hostView_);
    view_->setParent(hostView_);
    view_->move(hostView_->rect().center() - view_->rect().center());
    view_->show();
    view_->raise();
    view_->textField()->becomeFirstResponder();
    connect(view_->cancelButton(), &QPushButton::clicked, this, &VQNoCodeProductHost::closeView);
}

void VQNoCodeProductHost::closeView()
{
    if (hostView_)
        VQBlurViewControl::removeRealTimeBlurViewFromeView(hostView_);
    if (view_) {
        view_->sk1()->setDelegate(nullptr);
        view_->hide();
        view_->deleteLater();
    }
    view_.clear();
}

void VQNoCodeProductHost::okOnSmallDigitalKeyboardView()
{
    if (!view_)
        return;
    const QString typed = view_->textField()->text();
    closeView();
    // The retail field takes any text: what is not a number counts as zero.
    const platform::Decimal price = platform::Decimal::fromString(typed.trimmed());
    std::optional<VQSummaryItem> request = summaryItemWithPrice(price);
    if (request && addItemForProduct_)
        addItemForProduct_(*request);
}

bool VQNoCodeProductHost::textField(platform::ui::TextField* textField, int start, int length,
                                    const QString& replacementString)
{
    if (rule_ == InputRule::Retail || !textField)
        return true;
    return ui::textFieldShouldChangeCharactersInRange(*textField, start, length, replacementString, 8, 2);
}

std::optional<VQSummaryItem> VQNoCodeProductHost::summaryItemWithPrice(const platform::Decimal& price)
{
    if (price.isNaN() || price.sign() <= 0)
        return std::nullopt;
    auto product = std::make_shared<VQProduct>();
    product->name = VQInternationalControl::localizedText(QStringLiteral("无码商品"));
    product->uid = VQNRandomDigitManager::simpleRandomDigit();
    product->buyingPrice = price;
    product->sellingPrice = price;
    product->sellPrice2 = price;
    product->memberPrice = price;
    VQSummaryItem request;
    request.productUid = product->uid;
    request.product = product;
    request.quantity = 1;
    request.discount = platform::Decimal(100);
    request.sellPrice = price;
    request.isNoCodeProudct = true;
    return request;
}
