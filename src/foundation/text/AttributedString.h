#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <optional>

// A text with style runs: each run gives a foreground colour and/or a font to
// a range of the text (UTF-16 code units). Parts of the text outside every
// run keep the style of the view that shows it.
struct AttributedString {
    struct Run {
        qsizetype start = 0;
        qsizetype length = 0;
        std::optional<QColor> color;
        std::optional<QFont> font;
    };

    QString text;
    QList<Run> runs;

    // The style at a position: the last run covering it that sets one.
    std::optional<QColor> colorAt(qsizetype index) const;
    std::optional<QFont> fontAt(qsizetype index) const;

    // For drawing with QTextLayout.
    QList<QTextLayout::FormatRange> formats() const;
    // Rich text for labels: the text escaped, each run in a styled span.
    QString toHtml() const;
};
