#include "foundation/text/StringChecks.h"

#include "foundation/text/VQRegularExpressionHelper.h"

namespace StringChecks {

bool isContainString(const QString& text, const QString& other)
{
    if (text.isEmpty() || other.isEmpty())
        return false;
    return text.normalized(QString::NormalizationForm_D).contains(other.normalized(QString::NormalizationForm_D));
}

bool isContrainChineseStr(const QString& text)
{
    return VQRegularExpressionHelper::isMatch(text, QStringLiteral(".*[一-龥].*"));
}

bool isTelphone(const QString& text)
{
    return VQRegularExpressionHelper::hasMatch(
        text, QStringLiteral("^1\\d{10}$|^(0\\d{2,3}-?|\\(0\\d{2,3}\\))?[1-9]\\d{4,7}(-\\d{1,8})?$"));
}

bool isExpression(const QString& text)
{
    // The negated class of the allowed ranges, CR and LF written as themselves.
    static const QString pattern = QStringLiteral(
        "[^\\u0020-\\u007E\\u00A0-\\u00BE\\u2E80-\\uA4CF\\uF900-\\uFAFF\\uFE30-\\uFE4F\\uFF00-\\uFFEF"
        "\\u0080-\\u009F\\u2000-\\u201f\r\n]");
    return VQRegularExpressionHelper::hasMatch(text, pattern);
}

} // namespace StringChecks
