#include "foundation/text/HelperUtil.h"

#include "foundation/text/VQRegularExpressionHelper.h"

bool HelperUtil::checkTelNumber(const QString& text)
{
    static const char16_t* const patterns[] = {
        u"^1(3[0-9]|5[0-35-9]|8[025-9])\\d{8}$",
        u"^1(34[0-8]|(3[5-9]|5[017-9]|8[278])\\d)\\d{7}$",
        u"^1(3[0-2]|5[256]|8[356])\\d{8}$",
        u"^1((33|53|8[019])[0-9]|349)\\d{7}$",
        u"^17\\d{9}$",
        // Landlines: the usual "-" after the area code and before the extension;
        // the "/-" that older data was written with is still accepted. Local
        // numbers may start with any digit but 0 ("010-12345678" is typed in stores).
        u"^(0[0-9]{2,3}/?-)?([1-9][0-9]{6,7})+(/?-[0-9]{1,4})?$",
    };
    for (const char16_t* pattern : patterns) {
        if (VQRegularExpressionHelper::isMatch(text, QString::fromUtf16(pattern)))
            return true;
    }
    return false;
}
