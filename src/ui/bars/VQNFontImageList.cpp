#include "ui/bars/VQNFontImageList.h"

namespace {

QString glyph(char16_t code)
{
    return QString(QChar(code));
}

QString lookUp(const QHash<QString, QString>& table, const QString& name)
{
    return table.value(name, name);
}

} // namespace

const QHash<QString, QString>& VQNFontImageList::IconDictionary()
{
    static const QHash<QString, QString> table{{QStringLiteral("popup_close"), glyph(0xE663)}};
    return table;
}

QString VQNFontImageList::iconWithName(const QString& name)
{
    return lookUp(IconDictionary(), name);
}

const QHash<QString, QString>& VQNFontImageDictionary::IconDictionary()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("popup_close"), glyph(0xE663)},
        {QStringLiteral("jingbao"), glyph(0xE60B)},
        {QStringLiteral("iconsetting"), glyph(0xE603)},
    };
    return table;
}

QString VQNFontImageDictionary::iconWithName(const QString& name)
{
    return lookUp(IconDictionary(), name);
}
