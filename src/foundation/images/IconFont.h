#pragma once

#include <QFont>
#include <QString>

// The icon font: symbols drawn from code points of one bundled symbol font,
// reached under the name the application gives it ("iconfont").
class IconFont {
public:
    // Loads the bundled font once and makes `name` stand for it, so that
    // QFont(name) and style sheets naming it draw its glyphs. False when the
    // font could not be loaded (the name then falls back to ordinary fonts).
    static bool setFontName(const QString& name);
    // The name given, or null before setFontName().
    static QString fontName();
    // The family the font file declares, or null when it is not loaded.
    static QString family();
    // The icon font at the given size; an ordinary font before setFontName().
    static QFont fontWithSize(double pointSize);

    IconFont() = delete;
};
