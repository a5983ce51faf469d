#include "foundation/text/URLHelper.h"

#include <QByteArray>
#include <QStringDecoder>

namespace urlhelper_detail {

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace urlhelper_detail

QString URLHelper::StringDecode(const QString& text)
{
    if (text.isNull())
        return QString();
    QString plus = text;
    plus.replace(u'+', u' ');
    if (!plus.contains(u'%'))
        return plus;

    // Escapes may spread one character over several bytes, so rebuild the whole
    // text as UTF-8 and decode it once, strictly.
    QByteArray bytes;
    bytes.reserve(plus.size() * 3);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < plus.size();) {
        if (plus.at(i) != u'%') {
            ++i;
            continue;
        }
        bytes += QStringView(plus).mid(runStart, i - runStart).toUtf8();
        if (i + 2 >= plus.size())
            return QString();
        const int high = urlhelper_detail::hexValue(plus.at(i + 1).unicode());
        const int low = urlhelper_detail::hexValue(plus.at(i + 2).unicode());
        if (high < 0 || low < 0)
            return QString();
        bytes += char(high * 16 + low);
        i += 3;
        runStart = i;
    }
    bytes += QStringView(plus).mid(runStart).toUtf8();

    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return QString();
    return decoded;
}
