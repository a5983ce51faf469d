#include "ui/forms/VQNTitleAndTextViewCell.h"

#include "core/screens/InterfaceFiles.h"
#include "platform/uikit/KeyboardAvoidance.h"
#include "ui/forms/FormCellSupport.h"
#include "ui/forms/VQNTitleAndDetailTitleModel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>

namespace vqntitleandtextviewcell_detail {

const bool registered = InterfaceFiles::registerView<VQNTitleAndTextViewCell>(QStringLiteral("VQNTitleAndTextViewCell"));

} // namespace vqntitleandtextviewcell_detail

VQNTitleAndTextViewCell::VQNTitleAndTextViewCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNTitleAndTextViewCell"), parent)
{
    resize(600, 120);
    customTitleLabel = new QLabel(this);
    textView = new QPlainTextEdit(this);
}

void VQNTitleAndTextViewCell::awakeFromNib()
{
    VQNTableViewCell::awakeFromNib();
    initKeyboard();
    initBind();
}

void VQNTitleAndTextViewCell::initKeyboard()
{
    if (!keyboardUtil)
        keyboardUtil = platform::ui::KeyboardAvoidance::keepingVisible(textView);
}

void VQNTitleAndTextViewCell::initBind()
{
    connect(textView, &QPlainTextEdit::textChanged, this, [this] {
        // Only the user's edits go back into the datum, not the text the row was filled with.
        if (!filling_ && obj)
            obj->detailTitle = textView->toPlainText();
    });
}

void VQNTitleAndTextViewCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    obj = std::dynamic_pointer_cast<VQNTitleAndDetailTitleModel>(model);
    customTitleLabel->setText(obj ? obj->customTitle : QString());
    filling_ = true;
    textView->setPlainText(obj ? obj->detailTitle : QString());
    filling_ = false;
    processControlEditable();
}

void VQNTitleAndTextViewCell::processControlEditable()
{
    const bool editable = obj && obj->controlEditable();
    textView->setReadOnly(!editable);
    textView->setEnabled(editable);
}

bool VQNTitleAndTextViewCell::resignFirstResponder()
{
    textView->clearFocus();
    return true;
}

void VQNTitleAndTextViewCell::setSeparatorColor(const QColor&)
{
    VQNTableViewCell::setSeparatorColor(formcells::separatorColor(), formcells::separatorInsets());
}

void VQNTitleAndTextViewCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    customTitleLabel->setGeometry(20, 0, 160, 60);
    textView->setGeometry(190, 10, qMax(0, width() - 210), qMax(0, height() - 20));
}
