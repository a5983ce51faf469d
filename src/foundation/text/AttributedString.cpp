#include "foundation/text/AttributedString.h"

#include <QTextCharFormat>

std::optional<QColor> AttributedString::colorAt(qsizetype index) const
{
    std::optional<QColor> color;
    for (const Run& run : runs) {
        if (run.color && index >= run.start && index < run.start + run.length)
            color = run.color;
    }
    return color;
}

std::optional<QFont> AttributedString::fontAt(qsizetype index) const
{
    std::optional<QFont> font;
    for (const Run& run : runs) {
        if (run.font && index >= run.start && index < run.start + run.length)
            font = run.font;
    }
    return font;
}

QList<QTextLayout::FormatRange> AttributedString::formats() const
{
    QList<QTextLayout::FormatRange> ranges;
    for (const Run& run : runs) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(run.start);
        range.length = static_cast<int>(run.length);
        if (run.color)
            range.format.setForeground(*run.color);
        if (run.font)
            range.format.setFont(*run.font);
        ranges.append(range);
    }
    return ranges;
}

QString AttributedString::toHtml() const
{
    // Walk the text in stretches of one style each.
    QString html;
    qsizetype i = 0;
    while (i < text.size()) {
        const std::optional<QColor> color = colorAt(i);
        const std::optional<QFont> font = fontAt(i);
        qsizetype end = i + 1;
        while (end < text.size() && colorAt(end) == color && fontAt(end) == font)
            ++end;
        QString style;
        if (color)
            style += QStringLiteral("color:%1;").arg(color->name(color->alpha() < 255 ? QColor::HexArgb : QColor::HexRgb));
        if (font) {
            style += QStringLiteral("font-family:'%1';").arg(font->family().toHtmlEscaped());
            if (font->pointSizeF() > 0)
                style += QStringLiteral("font-size:%1pt;").arg(font->pointSizeF());
            else if (font->pixelSize() > 0)
                style += QStringLiteral("font-size:%1px;").arg(font->pixelSize());
            if (font->bold())
                style += QStringLiteral("font-weight:bold;");
        }
        const QString piece = text.mid(i, end - i).toHtmlEscaped();
        html += style.isEmpty() ? piece : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, piece);
        i = end;
    }
    return html;
}
