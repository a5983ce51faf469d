#include "ui/quantity/VQEditQuantityCommonView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/TextNumberScan.h"
#include "foundation/text/VQInternationalControl.h"
#include "ui/fields/VQTextField.h"

#include <QPushButton>

#include <utility>

namespace vqeditquantitycommonview_detail {

const bool registered = InterfaceFiles::registerView<VQEditQuantityCommonView>(QStringLiteral("VQEditQuantityCommonView"));

} // namespace vqeditquantitycommonview_detail

VQEditQuantityCommonView::VQEditQuantityCommonView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQEditQuantityCommonView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQEditQuantityCommonView { background: white; border-radius: 6px; }"));
    resize(360, 220);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 10, 360, 40);
    titleLabel = title;
    decreaseButton = foundation::makeKeyButton(this, "decreaseButton", QRect(40, 70, 60, 50));
    decreaseButton->setText(QStringLiteral("-"));
    increaseButton = foundation::makeKeyButton(this, "increaseButton", QRect(260, 70, 60, 50));
    increaseButton->setText(QStringLiteral("+"));
    auto* field = new VQTextField(this);
    field->setObjectName(QStringLiteral("textField"));
    field->setAlignment(Qt::AlignCenter);
    field->setKeyboardType(platform::ui::TextField::KeyboardType::DecimalPad);
    field->setGeometry(100, 70, 160, 50);
    textField = field;
    cancelButton = foundation::makeKeyButton(this, "cancelButton", QRect(20, 150, 150, 50));
    okButton = foundation::makeKeyButton(this, "okButton", QRect(190, 150, 150, 50));
    // The interface file's event connections.
    connect(field, &platform::ui::TextField::editingDidBegin, this, [this] { textFieldEditingDidBegin(textField); });
    connect(field, &platform::ui::TextField::editingDidEnd, this, [this] { textFieldEditingDidEnd(textField); });
}

VQEditQuantityCommonView::~VQEditQuantityCommonView() = default;

void VQEditQuantityCommonView::initEditQuantityCommonViewWithLastEditQuantity(
    const QString& lastEditQuantity, CancelBlock cancel, EditQuantityBlock editQuantity,
    TextFieldBlock editingDidBegin, TextFieldBlock editingDidEnd)
{
    currValue_ = lastEditQuantity;
    cancelBlock = std::move(cancel);
    editQuantityBlock = std::move(editQuantity);
    textFieldEditingDidBeginBlock = std::move(editingDidBegin);
    textFieldEditingDidEndBlock = std::move(editingDidEnd);
    initStepper();
    initBind();
}

void VQEditQuantityCommonView::initStepper()
{
    if (bound_)
        return;
    bound_ = true;
    connect(decreaseButton, &QPushButton::clicked, this, &VQEditQuantityCommonView::decrease);
    connect(increaseButton, &QPushButton::clicked, this, &VQEditQuantityCommonView::increase);
    for (auto signal : {&platform::ui::TextField::editingDidBegin, &platform::ui::TextField::editingChanged,
                        &platform::ui::TextField::editingDidEnd})
        connect(textField, signal, this, &VQEditQuantityCommonView::takeFieldText);
    // The start quantity shows at once.
    lastSeen_ = currValue_;
    if (textField)
        textField->setText(currValue_);
}

void VQEditQuantityCommonView::initBind()
{
    if (titleLabel && titleLabel->text().isEmpty())
        titleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("编辑数量")));
    if (cancelButton)
        cancelButton->setText(VQInternationalControl::localizedText(QStringLiteral("取消")));
    if (okButton)
        okButton->setText(VQInternationalControl::localizedText(QStringLiteral("确定")));
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (cancelBlock)
            cancelBlock();
    });
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (editQuantityBlock)
            editQuantityBlock(currValue_);
    });
}

void VQEditQuantityCommonView::takeFieldText()
{
    if (!textField)
        return;
    setCurrValue(VQDecimalPlaceControl::stringIncludePointFromDouble(textField->text(), 2));
    // The field always shows the tidied text.
    if (textField->text() != currValue_)
        textField->setText(currValue_);
}

void VQEditQuantityCommonView::setCurrValue(const QString& value)
{
    currValue_ = value;
    if (lastSeen_ && *lastSeen_ == value)
        return;
    lastSeen_ = value;
    if (bound_ && textField)
        textField->setText(value);
}

void VQEditQuantityCommonView::decrease()
{
    const auto value = static_cast<float>(foundation::leadingDouble(currValue_));
    setCurrValue(VQDecimalPlaceControl::stringFromFloat(value - 1, 2));
}

void VQEditQuantityCommonView::increase()
{
    const auto value = static_cast<float>(foundation::leadingDouble(currValue_));
    setCurrValue(VQDecimalPlaceControl::stringFromFloat(value + 1, 2));
}

void VQEditQuantityCommonView::textFieldEditingDidBegin(VQTextField* field)
{
    if (textFieldEditingDidBeginBlock)
        textFieldEditingDidBeginBlock(field);
}

void VQEditQuantityCommonView::textFieldEditingDidEnd(VQTextField* field)
{
    if (textFieldEditingDidEndBlock)
        textFieldEditingDidEndBlock(field);
    if (field)
        field->resignFirstResponder();
}
