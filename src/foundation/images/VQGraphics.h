#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

#include <exception>
#include <optional>

// A colour name that is not in the palette: a misspelt name in a screen's
// layout. Name "颜色错误"; the reason names the text that was looked up.
class VQGraphicsColorError : public std::exception {
public:
    explicit VQGraphicsColorError(const QString& colorName);

    QString name() const;
    QString reason() const;
    const char* what() const noexcept override;

private:
    QString reason_;
    QByteArray what_;
};

// The interface's named colour palette ("red", "text_gray", ...), for buttons
// whose colours are given by name.
class VQGraphics {
public:
    // A text is looked up by exact name (case-sensitive, not trimmed) and an
    // unknown name throws VQGraphicsColorError; a colour comes back as it is;
    // anything else (nothing, a number) gives nothing.
    static std::optional<QColor> getColorWithObj(const QVariant& obj);

    VQGraphics() = delete;
};
