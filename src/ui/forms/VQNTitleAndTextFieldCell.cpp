#include "ui/forms/VQNTitleAndTextFieldCell.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/money/DecimalHelpers.h"
#include "members/VQMember.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/KeyboardAvoidance.h"
#include "platform/uikit/TextField.h"
#include "reservations/VQNTitleAndTelModel.h"
#include "ui/fields/TextFieldMoney.h"
#include "ui/fields/VQTextField.h"
#include "ui/forms/FormCellSupport.h"
#include "ui/forms/VQNTitleAndDetailTitleModel.h"

#include <QLabel>
#include <QResizeEvent>

namespace vqntitleandtextfieldcell_detail {

const bool registered = InterfaceFiles::registerView<VQNTitleAndTextFieldCell>(QStringLiteral("VQNTitleAndTextFieldCell"));

QString shownValue(const VQNTitleAndTelModel::Value& value)
{
    if (const auto* member = std::get_if<std::shared_ptr<VQMember>>(&value))
        return *member ? (*member)->tel : QString();
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return QString();
}

} // namespace vqntitleandtextfieldcell_detail

using namespace vqntitleandtextfieldcell_detail;
using platform::ui::ControlEvent;

VQNTitleAndTextFieldCell::VQNTitleAndTextFieldCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNTitleAndTextFieldCell"), parent)
{
    resize(600, 60);
    customTitleLabel = new QLabel(this);
    textField = new VQTextField(this);
    // The interface file connects the field's two events to the row.
    textField->addTarget(
        ControlEvent::EditingDidEnd, [this] { textFieldEditingDidEnd(textField); }, this);
    textField->addTarget(
        ControlEvent::EditingDidEndOnExit, [this] { textFieldDidEndOnExit(textField); }, this);
}

VQNTitleAndTextFieldCell::~VQNTitleAndTextFieldCell()
{
    if (textField && textField->isEditing())
        textField->resignFirstResponder();
}

void VQNTitleAndTextFieldCell::awakeFromNib()
{
    VQNTableViewCell::awakeFromNib();
    initKeyboard();
}

void VQNTitleAndTextFieldCell::initKeyboard()
{
    if (!keyboardUtil)
        keyboardUtil = platform::ui::KeyboardAvoidance::keepingVisible(textField);
}

bool VQNTitleAndTextFieldCell::isAmountRow() const
{
    return obj && obj->cellDataType() == kAmountRow;
}

void VQNTitleAndTextFieldCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    obj = std::dynamic_pointer_cast<VQNCellData>(model);
    QString title;
    if (isAmountRow()) {
        const auto amount = std::dynamic_pointer_cast<VQNTitleAndDetailTitleModel>(obj);
        title = amount ? amount->customTitle : QString();
        ui::setMonenSignText(*textField, amount ? amount->detailTitle : QString());
    } else {
        const auto phone = std::dynamic_pointer_cast<VQNTitleAndTelModel>(obj);
        title = phone ? phone->customTitle : QString();
        textField->setText(phone ? shownValue(phone->obj) : QString());
    }
    shownText_ = textField->text();
    customTitleLabel->setText(title);
    processControlEditable();
    processSearchReturnKey();
}

void VQNTitleAndTextFieldCell::processControlEditable()
{
    bool enabled = obj && obj->controlEditable();
    if (enabled && isAmountRow()) {
        const auto amount = std::dynamic_pointer_cast<VQNTitleAndDetailTitleModel>(obj);
        enabled = amount && amount->textFieldEnabled;
    }
    textField->setEnabled(enabled);
}

void VQNTitleAndTextFieldCell::processSearchReturnKey()
{
    using ReturnKeyType = platform::ui::TextField::ReturnKeyType;
    const qint64 last = static_cast<qint64>(ReturnKeyType::Done);
    textField->setReturnKeyType(returnKeyType >= 0 && returnKeyType <= last ? static_cast<ReturnKeyType>(returnKeyType)
                                                                            : ReturnKeyType::Default);
}

void VQNTitleAndTextFieldCell::textFieldEditingDidEnd(platform::ui::TextField* field)
{
    if (!field || !obj)
        return;
    if (isAmountRow()) {
        const auto amount = std::dynamic_pointer_cast<VQNTitleAndDetailTitleModel>(obj);
        QString text = field->text();
        if (text.isEmpty())
            text = QStringLiteral("0");
        // Letters and other non-numbers read as zero; the money sign is dropped first.
        const QString plain = foundation::decimalCurrencyStringValue(ui::getRightAmount(text));
        if (amount)
            amount->detailTitle = plain;
        ui::setMonenSignText(*field, plain);
        shownText_ = field->text();
        return;
    }
    const auto phone = std::dynamic_pointer_cast<VQNTitleAndTelModel>(obj);
    // An unchanged row keeps its member: only a changed text replaces it.
    if (phone && field->text() != shownText_) {
        phone->obj = field->text();
        shownText_ = field->text();
    }
}

void VQNTitleAndTextFieldCell::textFieldDidEndOnExit(platform::ui::TextField* field)
{
    if (field && searchTelBlock)
        searchTelBlock(field->text());
}

bool VQNTitleAndTextFieldCell::resignFirstResponder()
{
    if (textField)
        textField->resignFirstResponder();
    return true;
}

void VQNTitleAndTextFieldCell::setSeparatorColor(const QColor&)
{
    VQNTableViewCell::setSeparatorColor(formcells::separatorColor(), formcells::separatorInsets());
}

void VQNTitleAndTextFieldCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    customTitleLabel->setGeometry(20, 0, 160, height());
    textField->setGeometry(190, 10, qMax(0, width() - 210), qMax(0, height() - 20));
}
