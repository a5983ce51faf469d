#pragma once

#include "foundation/text/AttributedString.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>

#include <optional>

// One styled text out of several pieces, each with its own colour and
// optionally its own font (a grey label followed by a red amount).
class VQAttributeGenerator {
public:
    // The pieces joined without separator; piece i gets colour i and font i
    // when the lists have such an entry, otherwise the default style.
    static AttributedString generateAttributeWithNames(const QStringList& names, const QList<QColor>& textColors);
    static AttributedString generateAttributeWithNames(const QStringList& names, const QList<QColor>& textColors,
                                                       const std::optional<QList<QFont>>& fonts);

    VQAttributeGenerator() = delete;
};
