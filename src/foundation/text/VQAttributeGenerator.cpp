#include "foundation/text/VQAttributeGenerator.h"

AttributedString VQAttributeGenerator::generateAttributeWithNames(const QStringList& names,
                                                                  const QList<QColor>& textColors)
{
    return generateAttributeWithNames(names, textColors, std::nullopt);
}

AttributedString VQAttributeGenerator::generateAttributeWithNames(const QStringList& names,
                                                                  const QList<QColor>& textColors,
                                                                  const std::optional<QList<QFont>>& fonts)
{
    AttributedString result;
    result.text = names.join(QString());
    qsizetype position = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qsizetype length = names.at(i).size();
        AttributedString::Run run;
        run.start = position;
        run.length = length;
        if (i < textColors.size())
            run.color = textColors.at(i);
        if (fonts && i < fonts->size())
            run.font = fonts->at(i);
        if (run.color || run.font)
            result.runs.append(run);
        position += length;
    }
    return result;
}
