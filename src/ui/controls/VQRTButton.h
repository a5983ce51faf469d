#pragma once

#include <QColor>
#include <QPushButton>
#include <QVariant>

#include <optional>

// A flat button drawn from colours: solid in its fill colour, or an outline
// (clear inside, border in the fill colour); pressed and selected looks have
// their own fill and title colours. Colours are QColor values or names of the
// interface palette ("blue", "text_gray", ...), so layouts can set them by name.
// The look is worked out again before every paint, so a field set later shows
// at the next paint.
class VQRTButton : public QPushButton {
    Q_OBJECT
public:
    enum class State { Normal, Highlighted, Selected };

    explicit VQRTButton(QWidget* parent = nullptr);

    QVariant userData;

    bool fill() const { return fill_; }
    void setFill(bool fill);
    bool round() const { return round_; }
    void setRound(bool round);
    QVariant fillColor() const { return fillColor_; }
    void setFillColor(const QVariant& color);
    QVariant textColor() const { return textColor_; }
    void setTextColor(const QVariant& color);
    QVariant hFillColor() const { return hFillColor_; }
    void setHFillColor(const QVariant& color);
    QVariant hTextColor() const { return hTextColor_; }
    void setHTextColor(const QVariant& color);
    QVariant sFillColor() const { return sFillColor_; }
    void setSFillColor(const QVariant& color);
    QVariant sTextColor() const { return sTextColor_; }
    void setSTextColor(const QVariant& color);
    double cornerRadius() const { return cornerRadius_; }
    // The largest 64-bit integer (as a double) means "not found" and keeps the radius.
    void setCornerRadius(double radius);

    // Selected is the owner's mark, shown with the selected colours.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    // Works the look out from the fields.
    void draw();
    static std::optional<QColor> getColorWithObj(const QVariant& obj);

    // The look as last worked out: background per state (none: transparent or
    // the normal one), title colour per state, border and corner radius.
    std::optional<QColor> backgroundColor(State state) const;
    std::optional<QColor> titleColor(State state) const;
    QColor layerBorderColor() const { return borderColor_; }
    double layerBorderWidth() const { return 1; }
    double layerCornerRadius() const { return layerRadius_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw() { update(); }

    bool fill_ = true;
    bool round_ = false;
    bool selected_ = false;
    QVariant fillColor_, textColor_, hFillColor_, hTextColor_, sFillColor_, sTextColor_;
    double cornerRadius_ = 2;

    std::optional<QColor> normalBackground_, highlightedBackground_, selectedBackground_;
    std::optional<QColor> normalTitle_, highlightedTitle_, selectedTitle_;
    QColor borderColor_ = Qt::transparent;
    double layerRadius_ = 2;
};
