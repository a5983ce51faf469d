#include "ui/quantity/VQNEditQuantityView.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitDao.h"
#include "catalog/VQProductUnitExchangeDao.h"
#include "catalog/VQProductUnitHelper.h"
#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/ProgressHUD.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "sale/VQNProductAssist.h"
#include "stock/VQAuditStockRecord.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQDiscardInventory.h"
#include "stock/VQDiscardReason.h"
#include "stock/VQDiscardReasonDao.h"
#include "stock/VQFlowIn.h"
#include "ui/fields/VQTextField.h"
#include "ui/quantity/VQNDataSelectView.h"

#include <QApplication>
#include <QFont>

#include <utility>

namespace vqneditquantityview_detail {

const bool registered = InterfaceFiles::registerView<VQNEditQuantityView>(QStringLiteral("VQNEditQuantityView"));

QString loc(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

VQTextField* makeField(QWidget* parent, const char* name, const QRect& frame)
{
    auto* f = foundation::makeNamedChild<VQTextField>(parent, name, frame);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = f->font();
    font.setPixelSize(22);
    f->setFont(font);
    return f;
}

// The view of the key window's root view controller; the editor's own window
// when there is none.
QWidget* rootView(QWidget* fallback)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<platform::ui::Window*>(w); window && window->isVisible()) {
            if (platform::ui::ViewController* root = window->rootViewController())
                return root->view();
            return window;
        }
    }
    return fallback ? fallback->window() : nullptr;
}

// The "%lf" text of a double read as a decimal (six decimals).
platform::Decimal fromDouble(double value)
{
    return foundation::toDecimalNumber(value);
}

} // namespace vqneditquantityview_detail

namespace eqv = vqneditquantityview_detail;

VQNEditQuantityView::VQNEditQuantityView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNEditQuantityView"));
    resize(640, 620);
    auto* content = foundation::makeNamedChild<QWidget>(this, "contentView", QRect(20, 20, 600, 580));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#contentView { background: white; border-radius: 8px; }"
                                          "QLabel { font-size: 20px; }"));
    contentView = content;

    topView = foundation::makeNamedChild<QWidget>(content, "topView", QRect(0, 0, 600, 80));
    titleLabel = foundation::makeNamedChild<QLabel>(topView, "titleLabel", QRect(20, 6, 500, 34));
    stockLabel = foundation::makeNamedChild<QLabel>(topView, "stockLabel", QRect(20, 42, 500, 30));
    closeButton = foundation::makeKeyButton(topView, "closeButton", QRect(540, 15, 50, 50), QStringLiteral("×"));

    middleView = foundation::makeNamedChild<QWidget>(content, "middleView", QRect(0, 80, 600, 130));
    quantityView = foundation::makeNamedChild<QWidget>(middleView, "quantityView", QRect(0, 0, 600, 65));
    quantityTitleLabel = foundation::makeNamedChild<QLabel>(quantityView, "quantityTitleLabel", QRect(20, 10, 100, 45));
    quantityTextField = eqv::makeField(quantityView, "quantityTextField", QRect(130, 10, 440, 45));
    quantityAndGiftBgView = foundation::makeNamedChild<QWidget>(middleView, "quantityAndGiftBgView", QRect(0, 0, 600, 65));
    quantityAndGiftView = foundation::makeNamedChild<QWidget>(quantityAndGiftBgView, "quantityAndGiftView", QRect(0, 0, 300, 65));
    quantityAndGiftTitleLabel = foundation::makeNamedChild<QLabel>(quantityAndGiftView, "quantityAndGiftTitleLabel", QRect(20, 10, 80, 45));
    quantityAndGiftTextField = eqv::makeField(quantityAndGiftView, "quantityAndGiftTextField", QRect(100, 10, 180, 45));
    giftQuantityView = foundation::makeNamedChild<QWidget>(quantityAndGiftBgView, "giftQuantityView", QRect(300, 0, 300, 65));
    giftQuantityLineView = foundation::makeNamedChild<QWidget>(giftQuantityView, "giftQuantityLineView", QRect(0, 10, 1, 45));
    giftQuantityLineView->setStyleSheet(QStringLiteral("background: #CCCCCC;"));
    giftQuantityTitleLabel = foundation::makeNamedChild<QLabel>(giftQuantityView, "giftQuantityTitleLabel", QRect(20, 10, 80, 45));
    giftQuantityTextField = eqv::makeField(giftQuantityView, "giftQuantityTextField", QRect(100, 10, 180, 45));
    reasonView = foundation::makeNamedChild<QWidget>(middleView, "reasonView", QRect(0, 65, 600, 65));
    reasonTitleLabel = foundation::makeNamedChild<QLabel>(reasonView, "reasonTitleLabel", QRect(20, 10, 100, 45));
    reasonLabel = foundation::makeNamedChild<QLabel>(reasonView, "reasonLabel", QRect(130, 10, 440, 45));
    reasonLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    bottomView = foundation::makeNamedChild<QWidget>(content, "bottomView", QRect(0, 210, 600, 370));
    const char* captions[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0"};
    for (int i = 0; i < 11; ++i) {
        const QRect frame((i % 3) * 146 + 2, (i / 3) * 92 + 2, 142, 88);
        QPushButton* key = foundation::makeKeyButton(bottomView, "key", frame, QString::fromLatin1(captions[i]));
        QFont font = key->font();
        font.setPixelSize(28);
        key->setFont(font);
        buttons.append(key);
    }
    delForSmallDigitalKeyboardButton =
        foundation::makeKeyButton(bottomView, "delForSmallDigitalKeyboardButton", QRect(2 * 146 + 2, 3 * 92 + 2, 142, 88),
                   QStringLiteral("⌫"));
    restoreView = foundation::makeNamedChild<QWidget>(bottomView, "restoreView", QRect(440, 0, 160, 185));
    restoreButton = foundation::makeKeyButton(restoreView, "restoreButton", QRect(0, 0, 160, 185));
    okView = foundation::makeNamedChild<QWidget>(bottomView, "okView", QRect(440, 185, 160, 185));
    okLineView = foundation::makeNamedChild<QWidget>(okView, "okLineView", QRect(0, 0, 160, 1));
    okLineView->setStyleSheet(QStringLiteral("background: #CCCCCC;"));
    okButton = foundation::makeKeyButton(okView, "okButton", QRect(0, 1, 160, 184));

    textFields = {quantityTextField, quantityAndGiftTextField, giftQuantityTextField};
}

VQNEditQuantityView::~VQNEditQuantityView() = default;

void VQNEditQuantityView::awakeFromNib()
{
    processKeyboard();
    localizationString();
    buttonSizeToFit();
}

void VQNEditQuantityView::processKeyboard()
{
    for (const auto& field : std::as_const(textFields)) {
        if (!field)
            continue;
        // An empty input view keeps the system keyboard away.
        auto* none = new QWidget;
        none->resize(0, 0);
        field->setInputView(none);
    }
}

void VQNEditQuantityView::localizationString()
{
    quantityTitleLabel->setText(eqv::loc("数量"));
    quantityAndGiftTitleLabel->setText(eqv::loc("数量"));
    restoreButton->setText(eqv::loc("恢复"));
    okButton->setText(eqv::loc("确定"));
}

void VQNEditQuantityView::buttonSizeToFit()
{
    for (QPushButton* button : {restoreButton.data(), okButton.data()}) {
        QFont font = button->font();
        font.setPixelSize(24);
        while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - 8)
            font.setPixelSize(font.pixelSize() - 1);
        button->setFont(font);
    }
}

void VQNEditQuantityView::initViewWithObj(const std::shared_ptr<VQObject>& object, double quantity, double buyPrice,
                                          std::int64_t mode, OkBlock okBlock, DelBlock delBlock,
                                          RestoreBlock restoreBlock, CloseBlock closeBlock)
{
    hasObviousCountAuth = VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kShowStockFigures);
    displayBuyPriceAndProfitAuth =
        VQCashierAuthControl::hasCashierAuthWithAuthID(cashierauth::kShowPurchasePriceAndProfit);
    modeStatus = mode;
    obj = object;
    defaultQuantity = quantity;
    defaultBuyPrice = buyPrice;
    refreshUIWithObj(object);
    changeUI();
    okBlockForEditQuantityView = std::move(okBlock);
    delBlockForEditQuantityView = std::move(delBlock);
    restoreBlockForEditQuantityView = std::move(restoreBlock);
    closeBlockForEditQuantityView = std::move(closeBlock);
    initBind();
    quantityTextField->setEnabled(!(modeStatus == 6 && product && product->noStock != 0));
    giveFocus();
}

void VQNEditQuantityView::refreshUIWithObj(const std::shared_ptr<VQObject>& object)
{
    platform::Decimal quantity(1);
    platform::Decimal stock;
    platform::Decimal buyPrice;
    ProductPtr found;
    std::int64_t unitUid = 0;
    std::int64_t reasonUid = 0;

    if (auto asProduct = std::dynamic_pointer_cast<VQProduct>(object)) {
        found = asProduct;
        quantity = eqv::fromDouble(defaultQuantity);
        buyPrice = eqv::fromDouble(defaultBuyPrice);
    } else if (modeStatus == 3) {
        if (auto line = std::dynamic_pointer_cast<VQCount>(object)) {
            found = line->product;
            quantity = line->actualStock;
            unitUid = line->productUnitUid;
        }
    } else if (modeStatus == 4 || modeStatus == 10) {
        if (auto line = std::dynamic_pointer_cast<VQFlowIn>(object)) {
            found = line->product;
            quantity = line->updateStock;
            unitUid = line->productUnitUid;
            if (!line->buyPrice.isNaN())
                buyPrice = line->buyPrice;
        }
    } else if (modeStatus == 5 || modeStatus == 7) {
        if (auto line = std::dynamic_pointer_cast<VQBookingItem>(object)) {
            found = line->product;
            quantity = line->quantity;
            unitUid = line->productUnitUid;
        }
    } else if (modeStatus == 6) {
        if (auto line = std::dynamic_pointer_cast<VQAuditStockRecord>(object)) {
            found = line->product;
            quantity = line->auditStock;
            unitUid = line->productUnitUid;
        }
    } else if (modeStatus == 8) {
        if (auto line = std::dynamic_pointer_cast<VQDiscardInventory>(object)) {
            found = VQProductDao::findByUid(line->productUid);
            quantity = line->quantity;
            reasonUid = line->reasonUid;
        }
    }

    product = found;
    QString name;
    productUid = 0;
    if (product) {
        // Built here: waiting on a pool worker for it could deadlock a caller
        // that is itself one.
        name = VQNProductAssist::getFulLProductNameWithProduct(*product);
        stock = product->stock;
        productUid = product->uid;
    }
    if (unitUid != 0)
        productUnit = VQProductUnitDao::findByUid(unitUid);
    if (reasonUid != 0)
        discardReason = VQDiscardReasonDao::findByUid(reasonUid);

    titleLabel->setText(name);
    stockLabel->setText(hasObviousCountAuth
                            ? QStringLiteral("%1:%2").arg(eqv::loc("原库存"), foundation::decimalStringValue(stock))
                            : QStringLiteral("%1:***").arg(eqv::loc("原库存")));
    const QString quantityText = quantity.isZero() ? QStringLiteral("0") : foundation::decimalStringValue(quantity);
    quantityTextField->setText(quantityText);
    quantityAndGiftTextField->setText(quantityText);
    if (modeStatus == 10)
        giftQuantityTextField->setText(buyPrice.stringValue());
    processModeStatusWithProductUid(productUid);
}

void VQNEditQuantityView::processModeStatusWithProductUid(std::int64_t uid)
{
    if (modeStatus == 8)
        processDiscardReasonWithProductUid(uid);
    else
        processProductUnitWithProductUid(uid);
}

void VQNEditQuantityView::processProductUnitWithProductUid(std::int64_t uid)
{
    auto exchanges = VQProductUnitExchangeDao::findByProductUid(uid);
    if (exchanges.isEmpty()) {
        reasonViewHidden = true;
        return;
    }
    if (!productUnit)
        productUnit = VQProductUnitHelper::getDefaultProductUnitWithProductUnitExchanges(exchanges);
    if (modeStatus == 3) {
        std::shared_ptr<VQProductUnitExchange> stockTaking;
        for (const auto& exchange : std::as_const(exchanges)) {
            if (exchange && exchange->isStockTaking == 1)
                stockTaking = exchange;
        }
        if (stockTaking) {
            exchanges = {stockTaking};
            productUnit = VQProductUnitDao::findByUid(stockTaking->productUnitUid);
        }
    }
    reasonLabel->setText(productUnit ? productUnit->name : QString());
    poplistDatas.clear();
    for (const auto& exchange : std::as_const(exchanges)) {
        if (auto unit = exchange ? VQProductUnitDao::findByUid(exchange->productUnitUid) : nullptr)
            poplistDatas.append(unit);
    }
}

void VQNEditQuantityView::processDiscardReasonWithProductUid(std::int64_t)
{
    const auto reasons = VQDiscardReasonDao::findAll();
    if (!discardReason && !reasons.isEmpty())
        discardReason = reasons.first();
    reasonLabel->setText(discardReason ? discardReason->detail : QString());
    poplistDatas.clear();
    for (const auto& reason : reasons)
        poplistDatas.append(reason);
}

void VQNEditQuantityView::changeUI()
{
    quantityView->show();
    quantityAndGiftBgView->hide();
    if (reasonViewHidden) {
        reasonView->hide();
        const QPointF centre(middleView->width() / 2.0, middleView->height() / 2.0);
        for (QWidget* panel : {quantityView.data(), quantityAndGiftBgView.data()}) {
            QRectF frame(panel->geometry());
            frame.moveCenter(centre);
            panel->setGeometry(frame.toRect());
        }
    }
    if (modeStatus == 6)
        quantityTitleLabel->setText(eqv::loc("预设库存"));
    if (modeStatus == 10) {
        quantityAndGiftBgView->setVisible(displayBuyPriceAndProfitAuth);
    } else {
        // The OK button takes the second button's place as well.
        restoreView->hide();
        const QRect restore = restoreView->geometry();
        const QRect okFrame = okView->geometry();
        okView->setGeometry(restore.x(), restore.y(), okFrame.width(), restore.height() + okFrame.height());
        okLineView->hide();
        const QRect button = okButton->geometry();
        okButton->setGeometry(button.x(), button.y(), button.width(), okView->height());
    }
    refreshGiftQuantityTex();
    refreshRestoreText();
    refreshReasonTitle();
    update();
}

void VQNEditQuantityView::refreshGiftQuantityTex()
{
    if (modeStatus == 10)
        giftQuantityTitleLabel->setText(eqv::loc("进货价"));
}

void VQNEditQuantityView::refreshRestoreText()
{
    if (modeStatus == 10)
        restoreButton->setText(eqv::loc("删除"));
}

void VQNEditQuantityView::refreshReasonTitle()
{
    reasonTitleLabel->setText(modeStatus == 8 ? eqv::loc("原因") : eqv::loc("单位"));
}

void VQNEditQuantityView::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    for (const auto& key : std::as_const(buttons)) {
        platform::ui::setStyleClass(key, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
        QPushButton* k = key;
        connect(k, &QPushButton::clicked, this, [this, k] { tapLetter(k); });
    }
    platform::ui::setStyleClass(restoreButton, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
    platform::ui::setStyleClass(okButton, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
    connect(delForSmallDigitalKeyboardButton, &QPushButton::clicked, this,
            [this] { delLetter(delForSmallDigitalKeyboardButton); });
    connect(restoreButton, &QPushButton::clicked, this, &VQNEditQuantityView::restore);
    connect(okButton, &QPushButton::clicked, this, &VQNEditQuantityView::ok);
    connect(closeButton, &QPushButton::clicked, this, &VQNEditQuantityView::close);
    platform::ui::trackTouches(reasonView);
    platform::ui::addTarget(reasonView, platform::ui::ControlEvent::TouchUpInside, [this] { popupList(); }, this);
}

void VQNEditQuantityView::giveFocus()
{
    VQTextField* field = modeStatus == 10 && displayBuyPriceAndProfitAuth ? quantityAndGiftTextField.data()
                                                                          : quantityTextField.data();
    if (field && field->isEnabled())
        field->becomeFirstResponder();
}

VQTextField* VQNEditQuantityView::isTextFieldFirstResponder() const
{
    for (const auto& field : textFields) {
        if (field && field->isFirstResponder())
            return field;
    }
    return nullptr;
}

void VQNEditQuantityView::tapLetter(QAbstractButton* key)
{
    VQTextField* field = isTextFieldFirstResponder();
    if (!key || !field || !field->isEnabled())
        return;
    changeTextFieldCharactersInRange(static_cast<int>(field->text().size()), 0, key->text());
}

void VQNEditQuantityView::delLetter(QAbstractButton*)
{
    VQTextField* field = isTextFieldFirstResponder();
    if (!field || !field->isEnabled() || field->text().isEmpty())
        return;
    changeTextFieldCharactersInRange(static_cast<int>(field->text().size()) - 1, 1, QString(""));
}

void VQNEditQuantityView::changeTextFieldCharactersInRange(int start, int length, const QString& replacement)
{
    VQTextField* field = isTextFieldFirstResponder();
    if (!field)
        return;
    // The field's own edit path: its delegate may refuse; an applied edit
    // reports the editing change like typed input.
    if (field->replaceCharactersInRange(start, length, replacement))
        field->becomeFirstResponder();
}

void VQNEditQuantityView::restore()
{
    if (modeStatus == 10) {
        if (delBlockForEditQuantityView)
            delBlockForEditQuantityView(productUid);
    } else if (restoreBlockForEditQuantityView) {
        restoreBlockForEditQuantityView(platform::Decimal(100), product, productUnit, discardReason);
    }
}

void VQNEditQuantityView::close()
{
    if (closeBlockForEditQuantityView)
        closeBlockForEditQuantityView();
}

void VQNEditQuantityView::ok()
{
    if (!okBlockForEditQuantityView)
        return;
    platform::Decimal secondValue;
    VQTextField* quantityField = quantityTextField;
    auto alert = [](const char* message) {
        platform::Prompts::shared().alert({QString(), eqv::loc(message), {{QStringLiteral("OK")}}}, nullptr);
    };
    if (modeStatus == 10) {
        if (displayBuyPriceAndProfitAuth)
            quantityField = quantityAndGiftTextField;
        const platform::Decimal price = platform::Decimal::fromString(giftQuantityTextField->text());
        if (price.isNaN()) {
            alert("金额错误，请重试");
            return;
        }
        secondValue = price;
    }
    const platform::Decimal quantity = platform::Decimal::fromString(quantityField->text());
    if (quantity.isNaN()) {
        alert("数量错误，请重试");
        return;
    }
    if (modeStatus == 10 && quantity.isZero()) {
        showNotice(eqv::loc("数量错误，请重试"));
        return;
    }
    // Copied: the owner removes the editor inside it.
    const OkBlock run = okBlockForEditQuantityView;
    run(quantity, secondValue, product, productUnit, discardReason);
}

void VQNEditQuantityView::showNotice(const QString& text)
{
    QWidget* root = eqv::rootView(this);
    if (!root)
        return;
    auto* hud = new platform::ui::ProgressHUD(root);
    hud->setParent(root);
    hud->setObjectName(QStringLiteral("editQuantityNotice"));
    hud->setMode(platform::ui::ProgressHUD::Mode::Text);
    hud->setLabelText(text);
    QFont font = hud->label()->font();
    font.setPixelSize(17);
    hud->label()->setFont(font);
    hud->setRemoveFromSuperViewOnHide(true);
    hud->showAnimated(true);
    QPointer<platform::ui::ProgressHUD> weak(hud);
    platform::dispatchMainAfter(1.0, [weak] {
        if (weak)
            weak->hideAnimated(true);
    });
}

void VQNEditQuantityView::popupList()
{
    popupDataSelectViewWithObj(obj);
}

void VQNEditQuantityView::popupDataSelectViewWithObj(const std::shared_ptr<VQObject>& object)
{
    if (poplistDatas.isEmpty())
        return;
    if (dataSelectView) {
        dismissDataSelectView();
        return;
    }
    if (modeStatus == 3 && poplistDatas.size() == 1)
        return;
    auto* list = VQViewManager::loadViewOfClass<VQNDataSelectView>();
    if (!list)
        return;
    QPointer<VQNEditQuantityView> self(this);
    list->initViewWithObjs(poplistDatas, object, [self](const std::shared_ptr<VQObject>& picked) {
        if (!self)
            return;
        self->dismissDataSelectView();
        if (self->modeStatus == 8) {
            if (auto reason = std::dynamic_pointer_cast<VQDiscardReason>(picked)) {
                self->reasonLabel->setText(reason->detail);
                self->discardReason = reason;
            }
        } else if (auto unit = std::dynamic_pointer_cast<VQProductUnit>(picked)) {
            self->reasonLabel->setText(unit->name);
            self->productUnit = unit;
        }
    });
    const QRect content = contentView->geometry();
    const QRect middle = middleView->geometry();
    const QRect reason = reasonView->geometry();
    list->setParent(this);
    list->setGeometry(content.x() + reason.x(), content.y() + middle.y() + middle.height(), reason.width(), 300);
    list->show();
    list->raise();
    dataSelectView = list;
}

void VQNEditQuantityView::dismissDataSelectView()
{
    if (dataSelectView) {
        dataSelectView->hide();
        dataSelectView->deleteLater();
    }
    dataSelectView = nullptr;
}
