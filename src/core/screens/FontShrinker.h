#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Shrinks a control's font so that its text fits its width: the designed font
// as long as the text fits, otherwise scaled down, but not below a minimum
// scale of the designed size nor below a minimum point size. The designed
// font is the one the control had when shrinking was switched on, or the one
// its owner sets later. Follows size and text changes.
class FontShrinker : public QObject {
    Q_OBJECT
public:
    struct Rule {
        double minimumScale = 0;     // of the designed size
        double minimumPointSize = 0; // absolute
    };
    // The text and the width it must fit in, read at each check.
    using TextSource = std::function<QString()>;
    using WidthSource = std::function<double()>;

    // Switches shrinking on for `control` (again: replaces the rule).
    static FontShrinker* attach(QWidget* control, Rule rule, TextSource text, WidthSource width);
    static FontShrinker* of(const QWidget* control);

    QFont designedFont() const;
    // Checks the fit now (done by itself on size, font and text changes).
    void update();

    // The size a font of designed size `designed` gets for a text of natural
    // width `textWidth` in `available` points.
    static double fittedSize(double designed, double textWidth, double available, Rule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FontShrinker(QWidget* control, Rule rule, TextSource text, WidthSource width);

    QPointer<QWidget> control_;
    Rule rule_;
    TextSource text_;
    WidthSource width_;
    QFont designed_;
    bool applying_ = false;
};
