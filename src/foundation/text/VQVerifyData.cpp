#include "foundation/text/VQVerifyData.h"

#include <QChar>

namespace verifydata_detail {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Index of the first code unit at or after i that is not white space.
qsizetype skipSpace(const QString& text, qsizetype i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

qsizetype skipDigits(const QString& text, qsizetype i)
{
    while (i < text.size() && isAsciiDigit(text.at(i)))
        ++i;
    return i;
}

// Whether the whole text, white space aside, is one number of the grammar.
bool wholeNumber(const QString& text, bool allowFraction)
{
    qsizetype i = skipSpace(text, 0);
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    const qsizetype intStart = i;
    i = skipDigits(text, i);
    qsizetype digits = i - intStart;
    if (allowFraction) {
        if (i < text.size() && text.at(i) == u'.') {
            const qsizetype fracStart = ++i;
            i = skipDigits(text, i);
            digits += i - fracStart;
        }
        if (digits > 0 && i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
            qsizetype e = i + 1;
            if (e < text.size() && (text.at(e) == u'+' || text.at(e) == u'-'))
                ++e;
            const qsizetype expEnd = skipDigits(text, e);
            // An "e" without digits is not part of the number; it is left over.
            if (expEnd > e)
                i = expEnd;
        }
    }
    if (digits == 0)
        return false;
    return skipSpace(text, i) == text.size();
}

} // namespace verifydata_detail

bool VQVerifyData::isPureInt(const QString& text)
{
    return verifydata_detail::wholeNumber(text, false);
}

bool VQVerifyData::isPureFloat(const QString& text)
{
    return verifydata_detail::wholeNumber(text, true);
}

bool VQVerifyData::isPureDouble(const QString& text)
{
    return verifydata_detail::wholeNumber(text, true);
}

bool VQVerifyData::isDigital(const QString& text)
{
    return isPureInt(text) || isPureFloat(text) || isPureDouble(text);
}

bool VQVerifyData::isLettersAndNumbers(const QString& text)
{
    for (const QChar c : text) {
        if (!isANSILetter(c.unicode()) && !verifydata_detail::isAsciiDigit(c))
            return false;
    }
    return true;
}

bool VQVerifyData::isANSILetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool VQVerifyData::isUpper(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}
