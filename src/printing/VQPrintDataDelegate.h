#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What a printed document supplies: its print text, or the command blocks of
// a label printer. Both are optional.
class VQPrintDataDelegate {
public:
    virtual ~VQPrintDataDelegate() = default;
    // One markup string, lines ended by line feeds; null when the document has none.
    virtual QString printData() { return QString(); }
    virtual QList<QByteArray> labelPrintingData() { return {}; }
};
