#include "ui/fields/SSTextField.h"

#include "foundation/text/StringChecks.h"
#include "foundation/text/TextNumberScan.h"
#include "foundation/text/VQVerifyData.h"
#include "platform/uikit/StyleClass.h"

#include <limits>

namespace sstextfield_detail {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A text's intValue: its leading whole number, saturated to 32 bits.
qint64 intValue(const QString& text)
{
    const long long value = foundation::leadingLongLong(text);
    return std::clamp<long long>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

} // namespace sstextfield_detail

SSTextField::SSTextField(QWidget* parent)
    : platform::ui::TextField(parent)
{
    initialize();
}

SSTextField::SSTextField(const QRect& frame, InputType inputType, QWidget* parent)
    : platform::ui::TextField(parent)
{
    setGeometry(frame);
    setInputType(inputType);
    initialize();
}

SSTextField::~SSTextField() = default;

SSTextField* SSTextField::createTextFieldWithInputType(InputType inputType)
{
    auto* field = new SSTextField;
    field->setInputType(inputType);
    return field;
}

void SSTextField::awakeFromNib()
{
    switch (keyboardType()) {
    case KeyboardType::NumberPad:
        inputType_ = 1;
        break;
    case KeyboardType::DecimalPad:
        inputType_ = 2;
        break;
    default:
        inputType_ = 0;
        break;
    }
    initialize();
}

SSTextField::InputType SSTextField::inputType() const
{
    return inputType_;
}

void SSTextField::setInputType(InputType inputType)
{
    inputType_ = inputType;
    switch (inputType) {
    case 0:
        TextField::setKeyboardType(KeyboardType::Default);
        break;
    case 1:
        TextField::setKeyboardType(KeyboardType::NumberPad);
        break;
    case 2:
        TextField::setKeyboardType(KeyboardType::DecimalPad);
        break;
    default:
        break;
    }
}

void SSTextField::setKeyboardType(KeyboardType type)
{
    TextField::setKeyboardType(type);
    if (inputType_ != 0)
        return;
    if (type == KeyboardType::NumberPad)
        inputType_ = 1;
    else if (type == KeyboardType::DecimalPad)
        inputType_ = 2;
}

int SSTextField::maxLength() const
{
    return maxLength_;
}

void SSTextField::setMaxLength(int maxLength)
{
    maxLength_ = maxLength <= 0 ? 0 : maxLength;
}

int SSTextField::decimalDigits() const
{
    return decimalDigits_;
}

void SSTextField::setDecimalDigits(int decimalDigits)
{
    if (decimalDigits <= 0) {
        decimalDigits_ = 0;
        setInputType(1);
        return;
    }
    decimalDigits_ = decimalDigits;
}

bool SSTextField::noSpace() const
{
    return noSpace_;
}

void SSTextField::setNoSpace(bool noSpace)
{
    noSpace_ = noSpace;
}

bool SSTextField::isUTF8String() const
{
    return isUTF8String_;
}

void SSTextField::setIsUTF8String(bool isUTF8String)
{
    isUTF8String_ = isUTF8String;
}

double SSTextField::maxNum() const
{
    return maxNum_;
}

void SSTextField::setMaxNum(double maxNum)
{
    maxNum_ = maxNum;
}

QString SSTextField::oldString() const
{
    return oldString_;
}

void SSTextField::setOldString(const QString& oldString)
{
    oldString_ = oldString;
}

SSTextField::TextFieldDidChangeBlock SSTextField::textFieldDidChangeBlock() const
{
    return textFieldDidChangeBlock_;
}

void SSTextField::setTextFieldDidChangeBlock(TextFieldDidChangeBlock block)
{
    textFieldDidChangeBlock_ = std::move(block);
}

SSTextField::TextFieldDidChangeWithTextFieldBlock SSTextField::textFieldDidChangeWithTextFieldBlock() const
{
    return textFieldDidChangeWithTextFieldBlock_;
}

void SSTextField::setTextFieldDidChangeWithTextFieldBlock(TextFieldDidChangeWithTextFieldBlock block)
{
    textFieldDidChangeWithTextFieldBlock_ = std::move(block);
}

void SSTextField::setText(const QString& text)
{
    TextField::setText(text);
    if (!text.isEmpty())
        textFieldDidChangeTextStr(this);
    textChangeBlock();
}

void SSTextField::textFieldDidChangeTextStr(QObject* sender)
{
    Q_UNUSED(sender);
    if (hasMarkedText())
        return;

    QString t = text();
    // Where T starts in the field's text, so that cuts land in the right place.
    qsizetype offset = 0;
    if (noSpace_) {
        qsizetype begin = 0;
        qsizetype end = t.size();
        while (begin < end && sstextfield_detail::isBlank(t.at(begin)))
            ++begin;
        while (end > begin && sstextfield_detail::isBlank(t.at(end - 1)))
            --end;
        offset = begin;
        t = t.mid(begin, end - begin);
        if (t.isEmpty()) {
            restore(QString(""));
            oldString_ = QStringLiteral("");
            textChangeBlock();
            return;
        }
    }

    if (StringChecks::isExpression(t)) {
        restore(oldString_);
        textChangeBlock();
        return;
    }

    if (maxLength_ > 0) {
        if (isUTF8String_) {
            if (t.toUtf8().size() > maxLength_) {
                restore(oldString_);
                textChangeBlock();
                return;
            }
        } else if (t.size() > maxLength_) {
            // No surrogate pair is left to split: the emoji check refused them.
            t = t.left(maxLength_);
            restore(t);
            offset = 0;
        }
    }

    if (text().isEmpty()) {
        oldString_ = QStringLiteral("");
        textChangeBlock();
        return;
    }

    if (inputType_ == 1) {
        const qint64 value = sstextfield_detail::intValue(t);
        if (!isPureInt() || value < 0 || static_cast<double>(value) > maxNum_)
            restore(oldString_);
    } else if (inputType_ == 2) {
        const double value = foundation::leadingDouble(t);
        if (!isPureFloat() || value < 0 || value > maxNum_) {
            restore(oldString_);
        } else if (value != maxNum_) {
            const qsizetype point = t.indexOf(QLatin1Char('.'));
            if (point >= 0 && t.size() - point > decimalDigits_ + 1)
                restore(text().left(offset + point + decimalDigits_ + 1));
        }
    }

    oldString_ = text();
    textChangeBlock();
}

void SSTextField::textChangeBlock()
{
    const QString current = text();
    if (textFieldDidChangeBlock_)
        textFieldDidChangeBlock_(current);
    if (textFieldDidChangeWithTextFieldBlock_)
        textFieldDidChangeWithTextFieldBlock_(this, current);
}

bool SSTextField::isPureInt() const
{
    const QString current = text();
    return current.isEmpty() || VQVerifyData::isPureInt(current);
}

bool SSTextField::isPureFloat() const
{
    const QString current = text();
    return current.isEmpty() || VQVerifyData::isPureFloat(current);
}

void SSTextField::initialize()
{
    maxLength_ = -1;
    decimalDigits_ = 2;
    isUTF8String_ = true;
    maxNum_ = 9999999999.0;
    QFont systemFont = font();
    systemFont.setPixelSize(16);
    setFont(systemFont);
    setClearButtonMode(ClearButtonMode::WhileEditing);
    setInputMethodHints(inputMethodHints() | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    oldString_ = QStringLiteral("");
    platform::ui::setStyleClass(this, QStringLiteral("SSTextField"));
    if (!checkAction_)
        checkAction_ = addTarget(platform::ui::ControlEvent::EditingChanged,
                                 [this] { textFieldDidChangeTextStr(this); });
}

void SSTextField::restore(const QString& text)
{
    TextField::setText(text);
}
