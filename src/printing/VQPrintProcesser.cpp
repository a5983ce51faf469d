#include "printing/VQPrintProcesser.h"

#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"

namespace {

const QString kNamePlaceholder = QStringLiteral("#{商品名称}");
const QString kPlaceholderOpening = QStringLiteral("#{");

void appendContinuation(QString& remainder, const QString& indent, const QString& line)
{
    if (!remainder.isEmpty())
        remainder += QLatin1Char('\n');
    remainder += indent + line;
}

QString sizeCommand(const char* command)
{
    return printmarkup::kSeparator + printmarkup::kCommand + QString::fromLatin1(command) + printmarkup::kSeparator;
}

} // namespace

std::shared_ptr<VQLineBreakingStringObj> VQPrintProcesser::lineBreakingString(const QString& text, double maxWidth,
                                                                              std::int32_t retractSpaceCount)
{
    const QString indent = VQPrintSpaces(retractSpaceCount);
    const auto cutWidth = std::int64_t(maxWidth);
    QString first;
    QString remainder;
    QString all;
    std::int32_t count = 0;
    QString rest = text;

    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    if (lineEnd >= 0) {
        first = text.left(lineEnd);
        all = first + QLatin1Char('\n');
        count = 1;
        rest = text.mid(lineEnd + 1);
    }
    if (double(VQPrintTextWidth(rest)) > maxWidth) {
        while (double(VQPrintTextWidth(rest)) > maxWidth) {
            const QString piece = VQPrintTextPrefixForWidth(rest, cutWidth);
            rest = VQPrintTextSuffixFromWidth(rest, cutWidth);
            if (first.isEmpty())
                first = piece;
            else
                appendContinuation(remainder, indent, piece);
            all += piece + QLatin1Char('\n');
            ++count;
        }
        if (!rest.isEmpty()) {
            appendContinuation(remainder, indent, rest);
            all += rest;
            ++count;
        }
    } else {
        if (!first.isEmpty())
            first += QLatin1Char('\n');
        first += rest;
        all += rest;
        ++count;
    }
    if (count == 1)
        first += VQPrintSpaces(std::int64_t(maxWidth - double(VQPrintTextWidth(text))));
    first += QLatin1Char(' ');

    auto result = std::make_shared<VQLineBreakingStringObj>();
    result->totalLineCount = count;
    result->resString = all;
    result->firstLineString = first;
    result->remainderString = remainder;
    return result;
}

QString VQPrintProcesser::processProductNameForCloudTemplate(const QString& templateText, double lineMaximumWidth,
                                                             const QString& productName)
{
    const qsizetype at = templateText.indexOf(kNamePlaceholder, 0, Qt::CaseInsensitive);
    if (at < 0)
        return templateText;
    const QString before = templateText.left(at);
    if (before.contains(kPlaceholderOpening)) {
        // Another placeholder stands ahead of the name: no column to fit.
        QString replaced = templateText;
        return replaced.replace(kNamePlaceholder, productName, Qt::CaseInsensitive);
    }
    const QString after = templateText.mid(at + kNamePlaceholder.size());
    const qsizetype next = after.indexOf(kPlaceholderOpening);
    const QString between = next < 0 ? after : after.left(next);
    const QString closer = between.contains(QStringLiteral("%]")) ? QStringLiteral("%]")
        : between.contains(QStringLiteral("]]"))                  ? QStringLiteral("]]")
                                                                  : QString();
    const qsizetype lineEnd = between.indexOf(QLatin1Char('\n'));
    const bool endsLine = lineEnd >= 0;
    const double width = endsLine ? lineMaximumWidth : double(VQPrintTextWidth(between) + 10);
    const QString tail = endsLine ? after.mid(lineEnd + 1) : (next < 0 ? QString() : after.mid(next));

    const auto broken = lineBreakingString(productName, width, 0);
    const QString first = before + broken->firstLineString;
    const QString rem = broken->remainderString + closer;
    QString result = first;
    if (endsLine) {
        if (!rem.isEmpty())
            result += QLatin1Char('\n') + rem;
        result += QLatin1Char('\n') + tail;
        return result;
    }
    const qsizetype tailLineEnd = tail.indexOf(QLatin1Char('\n'));
    result += tailLineEnd < 0 ? tail : tail.left(tailLineEnd);
    if (!rem.isEmpty())
        result += QLatin1Char('\n') + rem;
    if (tailLineEnd >= 0)
        result += tail.mid(tailLineEnd);
    return result;
}

QString VQPrintProcesser::processWordsDoubleWidthAndDoubleHeightWithTemplateStr(const QString& templateText)
{
    QString text = templateText;
    text.replace(QStringLiteral("[["), sizeCommand("FS '!' 8 ESC '!' 16"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("[%"), sizeCommand("FS '!' 12 ESC '!' 48"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("]]"), sizeCommand("FS '!' 0 ESC '!' 0"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("%]"), sizeCommand("FS '!' 0 ESC '!' 0"), Qt::CaseInsensitive);
    return text;
}
