#pragma once

#include "core/database/VQObject.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class VQLabel;

// Labels made alike everywhere; each has a clear background.
class VQControlManager : public VQObject {
public:
    // Left-aligned, system font of size 13.
    static QLabel* createLabel(const QRect& frame, const QString& text);
    // Shrinks its font to fit its width.
    static QLabel* createLabel(const QRect& frame, const QString& text, const QColor& textColor, const QFont& font,
                               Qt::Alignment textAlignment);
    // Does not shrink.
    static VQLabel* createVQLabel(const QRect& frame, const QString& text, const QColor& textColor, const QFont& font,
                                  Qt::Alignment textAlignment);
};
