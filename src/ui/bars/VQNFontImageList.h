#pragma once

#include <QHash>
#include <QString>

// Glyph tables of the icon font "iconfont": glyph names to their private-use
// characters. A name missing from a table stands for itself.
class VQNFontImageList {
public:
    static QString fontName() { return QStringLiteral("iconfont"); }
    static const QHash<QString, QString>& IconDictionary();
    static QString iconWithName(const QString& name);

    VQNFontImageList() = delete;
};

class VQNFontImageDictionary {
public:
    // No font of its own: the icon font's default.
    static QString fontName() { return QString(); }
    static const QHash<QString, QString>& IconDictionary();
    static QString iconWithName(const QString& name);

    VQNFontImageDictionary() = delete;
};
