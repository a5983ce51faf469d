#include "foundation/text/VQNValidateData.h"

#include "foundation/text/VQRegularExpressionHelper.h"

bool VQNValidateData::validateMobile(const QString& text)
{
    if (text.isNull())
        return false;
    QString digits = text;
    digits.remove(QChar(u' '));
    if (digits.size() != 11)
        return false;
    // The prefixes of the three mainland carriers.
    static const char16_t* const patterns[] = {
        u"^((13[4-9])|(147)|(15[0-2,7-9])|(178)|(18[2-4,7-8]))\\d{8}|(1705)\\d{7}$",
        u"^((13[0-2])|(145)|(15[5-6])|(176)|(18[5,6]))\\d{8}|(1709)\\d{7}$",
        u"^((133)|(153)|(177)|(18[0,1,9]))\\d{8}$",
    };
    for (const char16_t* pattern : patterns) {
        if (VQRegularExpressionHelper::isMatch(digits, QString::fromUtf16(pattern)))
            return true;
    }
    return false;
}

bool VQNValidateData::validateEmail(const QString& text)
{
    return VQRegularExpressionHelper::isMatch(text, QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"));
}
