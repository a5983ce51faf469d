#include "sale/attributes/screens/VQProductAttributeSelectView.h"

#include "catalog/VQCurrentProductManager.h"
#include "catalog/VQProductAttributeDao.h"
#include "core/screens/InterfaceFiles.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/images/ColorHelpers.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/screens/VQDrawLine.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/ViewRemoval.h"
#include "sale/attributes/screens/VQAttributeButton.h"

#include <QFont>
#include <QLabel>
#include <QResizeEvent>
#include <QSizeF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vqproductattributeselectview_detail {

const bool registered =
    InterfaceFiles::registerView<VQProductAttributeSelectView>(QStringLiteral("VQProductAttributeSelectView"));

QString tr(const QString& text)
{
    return VQInternationalControl::localizedText(text);
}

// Layout of the package blocks, in points.
constexpr int TitleHeight = 30;
constexpr int TitleAdvance = 35;
constexpr int ButtonLeft = 23;
constexpr int ButtonStride = 143;
constexpr int ButtonTop = 10;
constexpr int RowHeight = 50;
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 40;
constexpr int PerRow = 3;
constexpr int BlockGap = 10;

// The defaults first (each put in front, so in reverse order), then the rest
// in their order.
VQProductAttribute::List defaultsFirst(const VQProductAttribute::List& attributes)
{
    VQProductAttribute::List ordered;
    for (const auto& attribute : attributes) {
        if (attribute->isDefault == 1)
            ordered.prepend(attribute);
        else
            ordered.append(attribute);
    }
    return ordered;
}

// "name" or "name¥2.5" when the surcharge is not zero.
QString buttonTitle(const VQProductAttribute& attribute)
{
    const platform::Decimal surcharge = platform::Decimal::fromString(attribute.attributeValue);
    if (surcharge.isNaN() || surcharge.isZero())
        return attribute.attributeName;
    return attribute.attributeName + VQCurrentLocaleControl::getMoneySign()
        + VQDecimalPlaceControl::stringFromDouble(surcharge.doubleValue(), 2);
}

} // namespace vqproductattributeselectview_detail

VQProductAttributeSelectView::VQProductAttributeSelectView(QWidget* parent)
    : QWidget(parent)
{
    // The interface file's layout.
    setObjectName(QStringLiteral("VQProductAttributeSelectView"));
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#VQProductAttributeSelectView { background: white; border-radius: 8px; }"
        "*[styleClass~=\"VQProductAttributeNormalButton\"] { background: white; color: #333333;"
        " border: 1px solid #cccccc; border-radius: 4px; }"
        "*[styleClass~=\"VQProductAttributeSelectedButton\"] { background: white; color: #ff5555;"
        " border: 1px solid #ff5555; border-radius: 4px; }"
        "*[styleClass~=\"VQProductAttributeDisSelectedButton\"] { background: #f2f2f2; color: #bbbbbb;"
        " border: 1px dashed #cccccc; border-radius: 4px; }"));

    productNameLabel_ = foundation::makeNamedChild<QLabel>(this, "productNameLabel", QRect(24, 10, ContentWidth, 40));
    productNameLabel_->setAlignment(Qt::AlignCenter);
    QFont nameFont = productNameLabel_->font();
    nameFont.setPixelSize(18);
    productNameLabel_->setFont(nameFont);

    scrollView_ = foundation::makeNamedChild<platform::ui::ScrollView>(this, "scrollView",
                                                                       QRect(24, 60, ContentWidth, 330));
    scrollView_->setBounces(false);

    cancelButton_ = foundation::makeNamedChild<QPushButton>(this, "cancelButton", QRect(24, 405, 210, 50));
    okButton_ = foundation::makeNamedChild<QPushButton>(this, "okButton", QRect(266, 405, 210, 50));
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(cancelButton_); });
    connect(okButton_, &QPushButton::clicked, this, [this] { ok(okButton_); });
    // OK waits for the first load, so the required check always sees the packages.
    okButton_->setEnabled(false);
}

VQProductAttributeSelectView::~VQProductAttributeSelectView()
{
    for (const auto& buttons : std::as_const(packageUidAndAttributeButtonMap)) {
        for (VQAttributeButton* button : buttons)
            button->setDelegate(nullptr);
    }
}

QString VQProductAttributeSelectView::packageTypeSuffix(std::int32_t packageType)
{
    switch (packageType) {
    case 1:
        return QStringLiteral(" 多选");
    case 2:
        return QStringLiteral(" 单选");
    case 3:
        return QStringLiteral(" 多选【必选】");
    case 4:
        return QStringLiteral(" 单选【必选】");
    default:
        return QString();
    }
}

void VQProductAttributeSelectView::initData()
{
    using vqproductattributeselectview_detail::tr;
    attributeButtonNormalStyle = QStringLiteral("VQProductAttributeNormalButton");
    attributeButtonSelectedStyle = QStringLiteral("VQProductAttributeSelectedButton");
    attributeButtonDisSelectedStyle = QStringLiteral("VQProductAttributeDisSelectedButton");
    cancelButton_->setText(tr(QStringLiteral("取消")));
    okButton_->setText(tr(QStringLiteral("确定")));

    if (product && selectedProductDictList && !selectedProductDictList->isEmpty()) {
        const auto attributes = VQProductAttributeDao::findTagByProductUid(product->uid);
        for (const QJsonObject& dict : std::as_const(*selectedProductDictList)) {
            const qint64 id = foundation::longLongValue(dict.value(QStringLiteral("id")));
            const auto found = std::find_if(attributes.cbegin(), attributes.cend(),
                                            [id](const auto& attribute) { return attribute->uid == id; });
            if (found != attributes.cend())
                addToSelectedProductTagList(*found);
        }
    }
    selectedExistingRemark.clear();

    if (product) {
        const double price = product->sellingPrice.isNaN() ? 0.0 : product->sellingPrice.doubleValue();
        productNameLabel_->setText(QStringLiteral("%1 %2%3").arg(
            product->name, VQCurrentLocaleControl::getMoneySign(), VQDecimalPlaceControl::getStringFromProcessFloatPoint(price)));
    }
}

void VQProductAttributeSelectView::initRemarks()
{
    const std::int64_t productUid = product ? product->uid : 0;
    QPointer<VQProductAttributeSelectView> weakSelf(this);
    ++pendingLoads_;
    platform::DispatchQueue::global()->async([productUid, weakSelf] {
        VQNProductAttributePackageManager::AttributeMap map;
        VQNProductAttributePackageManager::PackageList packages;
        VQNProductAttributePackageManager::getProductAttributeDataFromProductUid(productUid, map, packages);
        // Whether an attribute can be chosen reads the stock of its linked
        // product: done here, off the main thread.
        QSet<std::int64_t> unavailable;
        for (const auto& attributes : std::as_const(map)) {
            for (const auto& attribute : attributes) {
                if (!attribute->canChoose())
                    unavailable.insert(attribute->uid);
            }
        }
        platform::dispatchMain([weakSelf, map, packages, unavailable] {
            if (weakSelf)
                weakSelf->applyLoad(map, packages, unavailable);
        });
    });
}

void VQProductAttributeSelectView::applyLoad(const VQNProductAttributePackageManager::AttributeMap& map,
                                             const VQNProductAttributePackageManager::PackageList& packages,
                                             const QSet<std::int64_t>& unavailable)
{
    --pendingLoads_;
    packageUidAndAttributeMap = map;
    packages_ = packages;
    unavailable_ = unavailable;
    loaded_ = true;
    okButton_->setEnabled(true);
    refreshPackageProductAttributeUI(packages);
}

void VQProductAttributeSelectView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    initRemarks();
}

bool VQProductAttributeSelectView::isAvailable(const VQProductAttribute& attribute) const
{
    return !unavailable_.contains(attribute.uid);
}

std::shared_ptr<VQProductAttributePackage> VQProductAttributeSelectView::packageOf(std::int64_t packageUid) const
{
    const auto found = std::find_if(packages_.cbegin(), packages_.cend(),
                                    [packageUid](const auto& package) { return package->uid == packageUid; });
    return found != packages_.cend() ? *found : nullptr;
}

void VQProductAttributeSelectView::renderButton(VQAttributeButton* button, const QString& style, bool selected)
{
    button->isSelectStatus = selected;
    // A sold-out attribute keeps its unavailable look whatever a tap elsewhere does.
    platform::ui::setStyleClass(button, button->isEnabled() ? style : attributeButtonDisSelectedStyle);
}

void VQProductAttributeSelectView::refreshPackageProductAttributeUI(
    const VQNProductAttributePackageManager::PackageList& packages)
{
    using namespace vqproductattributeselectview_detail;
    QWidget* content = scrollView_->contentView();
    for (const auto& buttons : std::as_const(packageUidAndAttributeButtonMap)) {
        for (VQAttributeButton* button : buttons)
            button->setDelegate(nullptr);
    }
    packageUidAndAttributeButtonMap.clear();
    foundation::removeAllSubViews(content);
    if (packageUidAndAttributeMap.isEmpty()) {
        scrollView_->setContentSize(QSizeF(ContentWidth, EmptyContentHeight));
        return;
    }

    int y = 0;
    for (const auto& package : packages) {
        const auto attributes = defaultsFirst(packageUidAndAttributeMap.value(package->uid));
        if (attributes.isEmpty())
            continue;
        createPackageTitleViewToSuperView(content, package->packageName, y, packageTypeSuffix(package->packageType));
        y += TitleAdvance;

        QList<VQAttributeButton*> buttons;
        for (int i = 0; i < attributes.size(); ++i) {
            const auto& attribute = attributes[i];
            auto* button = new VQAttributeButton(content);
            button->setGeometry(ButtonLeft + (i % PerRow) * ButtonStride, y + ButtonTop + (i / PerRow) * RowHeight,
                                ButtonWidth, ButtonHeight);
            QFont font = button->font();
            font.setPixelSize(15);
            button->setFont(font);
            button->setText(buttonTitle(*attribute));
            foundation::customAdjustsFontSizeToFitWidth(button);

            // A default is applied once per opening: every load brings fresh
            // rows, and a default the cashier removed must stay removed.
            if (attribute->isDefault == 1 && appliedDefaults_.contains(attribute->uid))
                attribute->hasChooseDefault = true;
            bool marked = false;
            if (attribute->isDefault == 1 && !attribute->hasChooseDefault) {
                attribute->hasChooseDefault = true;
                appliedDefaults_.insert(attribute->uid);
                marked = true;
            }
            const bool inSelection = std::any_of(selectedProductAttributeList.cbegin(), selectedProductAttributeList.cend(),
                                                 [&](const auto& selected) { return selected->uid == attribute->uid; });
            marked = marked || inSelection;
            const bool available = isAvailable(*attribute);
            if (marked && available) {
                renderButton(button, attributeButtonSelectedStyle, true);
                addToSelectedProductTagList(attribute);
            } else {
                renderButton(button, attributeButtonNormalStyle, false);
            }
            if (!available) {
                button->setEnabled(false);
                renderButton(button, attributeButtonDisSelectedStyle, false);
                // A sold-out attribute is never handed on, even when the opener preselected it.
                removeFromSelectedProductTagList({attribute});
            }
            button->productAttribute = attribute;
            button->setDelegate(this);
            button->show();
            buttons.append(button);
        }
        packageUidAndAttributeButtonMap.insert(package->uid, buttons);
        y += static_cast<int>((buttons.size() + PerRow - 1) / PerRow) * RowHeight + BlockGap;
    }
    scrollView_->setContentSize(QSizeF(ContentWidth, y));
}

void VQProductAttributeSelectView::touchUpInsideForButton(VQAttributeButton* button)
{
    if (!button || !button->productAttribute)
        return;
    const auto attribute = button->productAttribute;
    const auto package = packageOf(attribute->packageUid);
    if (!package || !isAvailable(*attribute))
        return;
    const QList<VQAttributeButton*> buttons = packageUidAndAttributeButtonMap.value(package->uid);
    switch (package->packageType) {
    case 1:
        if (button->isSelectStatus) {
            removeFromSelectedProductTagList({attribute});
            renderButton(button, attributeButtonNormalStyle, false);
        } else {
            addToSelectedProductTagList(attribute);
            renderButton(button, attributeButtonSelectedStyle, true);
        }
        break;
    case 2: {
        const bool wasSelected = button->isSelectStatus;
        for (VQAttributeButton* other : buttons) {
            if (other != button)
                renderButton(other, attributeButtonNormalStyle, false);
        }
        removeAllSelectedWithPackageUid(package->uid);
        if (!wasSelected)
            addToSelectedProductTagList(attribute);
        renderButton(button, wasSelected ? attributeButtonNormalStyle : attributeButtonSelectedStyle, !wasSelected);
        break;
    }
    case 3:
        if (button->isSelectStatus) {
            const bool anotherSelected =
                std::any_of(selectedProductAttributeList.cbegin(), selectedProductAttributeList.cend(), [&](const auto& s) {
                    return s->packageUid == attribute->packageUid && s->uid != attribute->uid;
                });
            if (anotherSelected) {
                removeFromSelectedProductTagList({attribute});
                renderButton(button, attributeButtonNormalStyle, false);
            }
        } else {
            addToSelectedProductTagList(attribute);
            renderButton(button, attributeButtonSelectedStyle, true);
        }
        break;
    case 4:
        removeAllSelectedWithPackageUid(package->uid);
        addToSelectedProductTagList(attribute);
        for (VQAttributeButton* each : buttons) {
            const bool selected = each->productAttribute && each->productAttribute->uid == attribute->uid;
            renderButton(each, selected ? attributeButtonSelectedStyle : attributeButtonNormalStyle, selected);
        }
        break;
    default:
        break;
    }
}

bool VQProductAttributeSelectView::isMeetRequired()
{
    QStringList missing;
    for (const auto& package : std::as_const(packages_)) {
        if (!packageUidAndAttributeMap.contains(package->uid) || !package->isRequired())
            continue;
        const bool chosen = std::any_of(selectedProductAttributeList.cbegin(), selectedProductAttributeList.cend(),
                                        [&](const auto& s) { return s->packageUid == package->uid; });
        if (!chosen)
            missing.append(package->packageName);
    }
    if (missing.isEmpty())
        return true;
    using vqproductattributeselectview_detail::tr;
    const QString message =
        tr(QStringLiteral("有必选口味分组(%1)未选择口味，请至少选择一个")).arg(missing.join(QLatin1Char(',')));
    platform::Prompts::shared().alert({QString(), message, {{tr(QStringLiteral("OK"))}}}, [](int) {});
    return false;
}

void VQProductAttributeSelectView::ok(QObject*)
{
    if (!loaded_ || !isMeetRequired())
        return;
    selectedExistingRemark.clear();
    for (const auto& attribute : std::as_const(selectedProductAttributeList)) {
        QJsonObject dict;
        dict.insert(QStringLiteral("id"), static_cast<qint64>(attribute->uid));
        dict.insert(QStringLiteral("packageUid"), static_cast<qint64>(attribute->packageUid));
        if (!attribute->attributeGroup.isNull())
            dict.insert(QStringLiteral("group"), attribute->attributeGroup);
        if (!attribute->attributeName.isNull())
            dict.insert(QStringLiteral("name"), attribute->attributeName);
        if (!attribute->attributeValue.isNull())
            dict.insert(QStringLiteral("price"), attribute->attributeValue);
        selectedExistingRemark.append(dict);
    }

    auto item = std::make_shared<VQSummaryItem>();
    if (product) {
        item->product = product->copyWithZone();
        item->productUid = item->product->uid;
    }
    item->quantity = quantity;
    item->existingRemarks = selectedExistingRemark;
    item->discount = platform::Decimal(100);
    item->sellPrice = VQCurrentProductManager::getCurrentProductHasPrice(product.get());

    QPointer<VQProductAttributeSelectView> self(this);
    if (completionBlock)
        completionBlock(item);
    if (self)
        platform::ui::removeFromSuperview(self);
}

void VQProductAttributeSelectView::cancel(QObject*)
{
    // removeView takes one blur layer with the panel: a second chooser open
    // over the same host keeps its own.
    foundation::removeView(parentWidget(), this);
}

void VQProductAttributeSelectView::addToSelectedProductTagList(const std::shared_ptr<VQProductAttribute>& attribute)
{
    if (!attribute)
        return;
    const bool present = std::any_of(selectedProductAttributeList.cbegin(), selectedProductAttributeList.cend(),
                                     [&](const auto& s) { return s->uid == attribute->uid; });
    if (!present)
        selectedProductAttributeList.append(attribute);
}

void VQProductAttributeSelectView::removeFromSelectedProductTagList(
    const QList<std::shared_ptr<VQProductAttribute>>& attributes)
{
    for (const auto& attribute : attributes) {
        if (!attribute)
            continue;
        selectedProductAttributeList.removeIf([&](const auto& s) { return s->uid == attribute->uid; });
    }
}

void VQProductAttributeSelectView::removeAllSelectedWithPackageUid(std::int64_t packageUid)
{
    selectedProductAttributeList.removeIf([packageUid](const auto& s) { return s->packageUid == packageUid; });
}

bool VQProductAttributeSelectView::canRemoveWithProductAttribute(const VQProductAttribute& attribute) const
{
    return std::any_of(selectedProductAttributeList.cbegin(), selectedProductAttributeList.cend(),
                       [&](const auto& s) { return s->packageUid == attribute.packageUid; });
}

QWidget* VQProductAttributeSelectView::createPackageTitleViewToSuperView(QWidget* superView, const QString& packageName,
                                                                        int yPos, const QString& styleText)
{
    using namespace vqproductattributeselectview_detail;
    auto* row = new QWidget(superView);
    row->setGeometry(0, yPos, ContentWidth, TitleHeight);
    auto* label = new QLabel(row);
    label->setObjectName(QStringLiteral("packageTitleLabel"));
    label->setGeometry(10, 0, ContentWidth - 20, TitleHeight);
    label->setTextFormat(Qt::RichText);
    label->setText(attLeftText(packageName, styleText, foundation::colorWithHexString(QStringLiteral("#666666"), 1.0),
                               Qt::red, 16, 16)
                       .toHtml());
    // The plain text, for whoever reads the row back (tests, accessibility).
    label->setAccessibleName(packageName + styleText);
    VQDrawLine::drawLineToView(row, 4, QColor(0xe5, 0xe5, 0xe5), 1);
    row->show();
    return row;
}

AttributedString VQProductAttributeSelectView::attLeftText(const QString& leftText, const QString& rightText,
                                                          const QColor& leftColor, const QColor& rightColor,
                                                          double leftSize, double rightSize)
{
    const QString left = leftText.isNull() ? QString(QLatin1String("")) : leftText;
    const QString right = rightText.isNull() ? QString(QLatin1String("")) : rightText;
    QFont leftFont;
    leftFont.setPixelSize(static_cast<int>(leftSize));
    QFont rightFont;
    rightFont.setPixelSize(static_cast<int>(rightSize));
    AttributedString text;
    text.text = left + right;
    text.runs.append({0, left.size(), leftColor, leftFont});
    text.runs.append({left.size(), right.size(), rightColor, rightFont});
    return text;
}
