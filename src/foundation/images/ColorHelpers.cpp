#include "foundation/images/ColorHelpers.h"

#include <algorithm>

namespace colorhelpers_detail {

int hexPair(QStringView pair)
{
    qsizetype i = 0;
    while (i < pair.size() && pair.at(i).isSpace())
        ++i;
    int value = 0;
    for (; i < pair.size(); ++i) {
        // The text is in upper case already.
        const int digit = QStringLiteral("0123456789ABCDEF").indexOf(pair.at(i));
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace colorhelpers_detail

namespace foundation {

QColor colorWithHexString(const QString& text, double alpha)
{
    const QColor black(0, 0, 0, 255);
    QString s = text.trimmed().toUpper();
    if (s.size() < 6)
        return black;
    if (s.startsWith(QLatin1String("0X")))
        s.remove(0, 2);
    if (s.startsWith(QLatin1Char('#')))
        s.remove(0, 1);
    if (s.size() != 6)
        return black;
    const QStringView view(s);
    const int red = colorhelpers_detail::hexPair(view.mid(0, 2));
    const int green = colorhelpers_detail::hexPair(view.mid(2, 2));
    const int blue = colorhelpers_detail::hexPair(view.mid(4, 2));
    // Components are single-precision quotients, as the colour type keeps them;
    // the alpha is clamped to 0...1 as the colour type would.
    const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    return QColor::fromRgbF(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                            static_cast<float>(blue) / 255.0f, a);
}

} // namespace foundation
