#pragma once

#include <QString>

#include <cstdint>

// The ticket left margin (a number of columns) and the margin and rule-line
// strings documents build their lines with.
class VQPrintLeftMarginControl {
public:
    // "Option_ticket_left_margin_length" when set and not empty (its leading
    // number; 0 without one); else 8 when "vq_print_left_space" is on; else 1.
    static std::int32_t ticketLeftMarginLength();
    static bool hasLeftMargin();
    static QString marginSpaceStringWithLength(std::int32_t n);
    // A line feed followed by the margin.
    static QString replaceMarginSpaceString();
    static QString splitLineStringWithLength(int n);
    static QString splitDoubleLineStringWithLength(int n);

    // Every line feed followed by `margin` spaces, except those that open a
    // barcode segment (and, with `images`, the spaces before an image segment).
    static QString applyMargin(const QString& text, std::int32_t margin, bool images);

    VQPrintLeftMarginControl() = delete;
};
