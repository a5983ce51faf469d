#include "ui/fields/VQKeyBoardAction.h"

#include "foundation/text/VQRegularExpressionHelper.h"
#include "foundation/text/VQVerifyData.h"

#include <functional>

namespace vqkeyboardaction_detail {

using Recall = VQKeyBoardActionRecall;
// One keystroke: the text before it, where it replaces, and what it types.
using Keystroke = std::function<Recall(const QString& text, int start, int length, const QString& typed)>;

Recall pass()
{
    return Recall::recallWithSuccess(true, QString());
}

Recall fail(const QString& message)
{
    return Recall::recallWithSuccess(false, message);
}

QString tooLongMessage(qint64 maxCharacters)
{
    return QStringLiteral("最多输入%1位").arg(maxCharacters);
}

bool tooLong(const QString& text, int length, const QString& replacement, qint64 maxCharacters)
{
    const qint64 newLength = static_cast<qint64>(text.size()) - length + replacement.size();
    return newLength > maxCharacters;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A paste typed one character (code point) at a time; a single character,
// a deletion and a Return are one keystroke.
Recall typedOneByOne(const QString& text, int start, int length, const QString& replacement,
                     const Keystroke& keystroke)
{
    if (replacement.size() <= 1 || replacement == QLatin1String("\n")
        || (replacement.size() == 2 && replacement.at(0).isHighSurrogate() && replacement.at(1).isLowSurrogate()))
        return keystroke(text, start, length, replacement);
    QString current = text;
    int position = start;
    int replacing = length;
    for (qsizetype i = 0; i < replacement.size();) {
        const qsizetype width =
            (replacement.at(i).isHighSurrogate() && i + 1 < replacement.size() && replacement.at(i + 1).isLowSurrogate())
            ? 2
            : 1;
        const QString typed = replacement.mid(i, width);
        Recall recall = keystroke(current, position, replacing, typed);
        if (!recall.success)
            return recall;
        current.replace(position, replacing, typed);
        position += static_cast<int>(width);
        replacing = 0;
        i += width;
    }
    return pass();
}

Recall barcodeKey(const QString& text, int start, int length, const QString& typed, qint64 maxCharacters,
                  bool lettersAllowed, const QString& otherMessage)
{
    Q_UNUSED(start);
    if (typed == QLatin1String("\n"))
        return pass();
    if (tooLong(text, length, typed, maxCharacters))
        return fail(tooLongMessage(maxCharacters));
    for (const QChar c : typed) {
        const bool allowed =
            isAsciiDigit(c) || (lettersAllowed && (isAsciiLetter(c) || c == QLatin1Char('-')));
        if (!allowed)
            return fail(otherMessage);
    }
    return pass();
}

Recall decimalKey(const QString& text, int start, int length, const QString& typed, qint64 maxCharacters)
{
    if (typed == QLatin1String("\n"))
        return pass();
    if (tooLong(text, length, typed, maxCharacters))
        return fail(tooLongMessage(maxCharacters));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const bool pointAllowed = point < 0 && start > 0;
    for (const QChar c : typed) {
        const bool allowed = isAsciiDigit(c) || c == QLatin1Char('\n') || (pointAllowed && c == QLatin1Char('.'));
        if (!allowed)
            return fail(QStringLiteral("只能输入数字和小数点"));
    }
    if (point < 0)
        return pass();
    if (start > point + 2)
        return fail(QStringLiteral("小数点后面最多跟两位"));
    return pass();
}

} // namespace vqkeyboardaction_detail

using namespace vqkeyboardaction_detail;

VQKeyBoardActionRecall VQKeyBoardAction::barcodePadHandleText(const QString& text, int start, int length,
                                                              const QString& repalcementString, qint64 maxCharacters)
{
    const QString message = QStringLiteral("条码输入有误，只支持数字，字母，中划线且最大长度为%1").arg(maxCharacters);
    return typedOneByOne(text, start, length, repalcementString,
                         [&](const QString& t, int s, int l, const QString& typed) {
                             return barcodeKey(t, s, l, typed, maxCharacters, true, message);
                         });
}

VQKeyBoardActionRecall VQKeyBoardAction::numberPadHandleText(const QString& text, int start, int length,
                                                             const QString& repalcementString, qint64 maxCharacters)
{
    const QString message = QStringLiteral("只允许输入数字");
    return typedOneByOne(text, start, length, repalcementString,
                         [&](const QString& t, int s, int l, const QString& typed) {
                             return barcodeKey(t, s, l, typed, maxCharacters, false, message);
                         });
}

VQKeyBoardActionRecall VQKeyBoardAction::decimalPadHandleText(const QString& text, int start, int length,
                                                              const QString& repalcementString, qint64 maxCharacters)
{
    return typedOneByOne(text, start, length, repalcementString,
                         [&](const QString& t, int s, int l, const QString& typed) {
                             return decimalKey(t, s, l, typed, maxCharacters);
                         });
}

VQKeyBoardActionRecall VQKeyBoardAction::maxCharacterKeyboardHandle(const QString& text, int start, int length,
                                                                    const QString& repalcementString,
                                                                    qint64 maxCharacters)
{
    Q_UNUSED(start);
    if (tooLong(text, length, repalcementString, maxCharacters))
        return fail(tooLongMessage(maxCharacters));
    return pass();
}

VQKeyBoardActionRecall VQKeyBoardAction::decimalPadHandleTextCheck(const QString& text, qint64 maxCharacters)
{
    if (text.size() > maxCharacters)
        return fail(tooLongMessage(maxCharacters));
    if (!checkWithRex(QStringLiteral("^(\\d*((\\.\\d{1,2}))?)$"), text))
        return fail(QStringLiteral("输入有误，只支持输入数字和一个小数点，且小数点后最多只能跟两位"));
    return pass();
}

VQKeyBoardActionRecall VQKeyBoardAction::memberCardCodeCheck(const QString& text)
{
    constexpr int MaxLength = 32;
    if (text.isEmpty())
        return fail(QStringLiteral("请输入卡号"));
    if (!VQVerifyData::isLettersAndNumbers(text))
        return fail(QStringLiteral("会员卡号只能是字母或者数字"));
    if (text.size() > MaxLength)
        return fail(QStringLiteral("会员卡号最多%1个字符").arg(MaxLength));
    return pass();
}

VQKeyBoardActionRecall VQKeyBoardAction::barcodeCheck(const QString& text, qint64 maxCharacters)
{
    if (text.size() > maxCharacters)
        return fail(tooLongMessage(maxCharacters));
    if (!checkWithRex(QStringLiteral("^[a-zA-Z0-9-]{1,%1}$").arg(maxCharacters), text))
        return fail(QStringLiteral("条码输入有误，只支持数字，字母，中划线且最大长度为%1").arg(maxCharacters));
    return pass();
}

VQKeyBoardActionRecall VQKeyBoardAction::accountCheck(const QString& text, qint64 maxCharacters)
{
    if (text.size() > maxCharacters)
        return fail(tooLongMessage(maxCharacters));
    if (!checkWithRex(QStringLiteral("^[a-zA-Z0-9_]{6,%1}$").arg(maxCharacters), text))
        return fail(
            QStringLiteral("用户输入有误，只支持数字，字母，下划线且最小长度为6最大长度为%1").arg(maxCharacters));
    return pass();
}

VQKeyBoardActionRecall VQKeyBoardAction::emailCheck(const QString& text)
{
    if (!checkWithRex(QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"), text))
        return fail(QStringLiteral("邮箱格式不对，请参照格式“name@example.com”"));
    return pass();
}

VQKeyBoardActionRecall VQKeyBoardAction::telCheck(const QString& text)
{
    const QString pattern = QStringLiteral(
        "((\\d{11})|^((\\d{7,8})|(\\d{4}|\\d{3})-(\\d{7,8})|(\\d{4}|\\d{3})-(\\d{7,8})-(\\d{4}|\\d{3}|\\d{2}|\\d{1})|"
        "(\\d{7,8})-(\\d{4}|\\d{3}|\\d{2}|\\d{1}))$)");
    if (!checkWithRex(pattern, text))
        return fail(QStringLiteral("电话格式不对，请重新输入"));
    return pass();
}

bool VQKeyBoardAction::checkWithRex(const QString& pattern, const QString& text)
{
    return VQRegularExpressionHelper::hasMatch(text, pattern, true);
}
