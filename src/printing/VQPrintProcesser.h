#pragma once

#include "printing/VQLineBreakingStringObj.h"

#include <QString>

#include <cstdint>
#include <memory>

// Line breaking and cloud-template text helpers of printed documents; widths
// are display widths (PrintTextColumns.h). Stateless: safe on any thread.
class VQPrintProcesser {
public:
    // Breaks `text` into lines of at most `maxWidth` columns; continuation
    // lines get `retractSpaceCount` spaces in front. Text before a first "\n"
    // is the first line whatever its width. `maxWidth` must be at least 2.
    static std::shared_ptr<VQLineBreakingStringObj> lineBreakingString(const QString& text, double maxWidth,
                                                                       std::int32_t retractSpaceCount);
    // Puts `productName` into the first "#{商品名称}" of a template item line
    // as a column of its own: up to the line end when the name ends its line,
    // else 10 columns wider than the text up to the next placeholder. Further
    // lines of a long name follow the template line; a "]]" or "%]" behind the
    // name closes the last of them.
    static QString processProductNameForCloudTemplate(const QString& templateText, double lineMaximumWidth,
                                                      const QString& productName);
    // The size marks "[[", "[%", "]]" and "%]" as printer command segments.
    static QString processWordsDoubleWidthAndDoubleHeightWithTemplateStr(const QString& templateText);

    VQPrintProcesser() = delete;
};
