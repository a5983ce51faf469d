#include "printing/bluetooth/VQCookHouseDictArraysParser.h"

#include "foundation/text/TextNumberScan.h"

#include <QMetaType>
#include <QVariantMap>

namespace {

bool isList(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

// A number, or the leading number of a text; anything else is 0.
long long lineSize(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return foundation::leadingLongLong(value.toString());
    bool ok = false;
    const long long number = value.toLongLong(&ok);
    return ok ? number : 0;
}

// Texts print as given, numbers as their text; any other kind prints nothing.
QString lineText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return QString();
    }
}

} // namespace

void VQCookHouseDictArraysParser::parseObjects(const QVariantList& objects, const DataBlock& findDataBlock,
                                               const CommandBlock& findCommandBlock)
{
    const QString typeError = className() + QStringLiteral(" 只支持objects<NSArray<NSDictionary>>类型的解析对象.");
    callPrintCommand(findCommandBlock, QStringLiteral("CR"));
    for (const QVariant& page : objects) {
        if (!isList(page))
            throw TypeError(typeError);
        callPrintCommand(findCommandBlock, QStringLiteral("ESC '@'"));
        bool openDrawer = false;
        for (const QVariant& line : page.toList()) {
            if (line.typeId() != QMetaType::QVariantMap)
                throw TypeError(typeError);
            const QVariantMap map = line.toMap();
            openDrawer = map.value(QStringLiteral("print_open_drawer")).toBool();
            switch (lineSize(map.value(QStringLiteral("print_type")))) {
            case 0: callPrintCommand(findCommandBlock, QStringLiteral("FS '!' 0 ESC '!' 0")); break;
            case 1: callPrintCommand(findCommandBlock, QStringLiteral("FS '!' 4 ESC '!' 32")); break;
            case 2: callPrintCommand(findCommandBlock, QStringLiteral("FS '!' 8 ESC '!' 16")); break;
            case 3: callPrintCommand(findCommandBlock, QStringLiteral("FS '!' 12 ESC '!' 48")); break;
            default: break; // the size before stays
            }
            const bool emphasis = map.value(QStringLiteral("white_reverse")).toBool();
            callPrintCommand(findCommandBlock, emphasis ? QStringLiteral("ESC 'E' 1") : QStringLiteral("ESC 'E' 0"));
            callStringDataBlock(findDataBlock, lineText(map.value(QStringLiteral("print_data"))));
        }
        callStringDataBlock(findDataBlock, QStringLiteral("\n\n\n\n"));
        callPrintCommand(findCommandBlock, QStringLiteral("GS 'V' 0"));
        if (openDrawer)
            callCommandBlock(findCommandBlock, 1, QString());
    }
    callPrintCommand(findCommandBlock, QStringLiteral("ESC L"));
}
