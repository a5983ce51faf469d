#pragma once

#include "core/database/VQObject.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QWidget;
class VQNReservationDepositTimeGroupList;
struct VQNReservationDeposit;

namespace platform::ui {
class TextField;
}

// Where an item stands in a grid, counted from 0.
struct FLPosition {
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    friend bool operator==(const FLPosition&, const FLPosition&) = default;
};

// One cell of a grid: a text (or a record as `data`), its look, optional small
// views left and right of the text, and what a tap on the cell does. The grid
// gives it its position and frame when it lays out.
class FLGridItem {
public:
    explicit FLGridItem(const QString& text = QString());
    FLGridItem(const QString& text, const QFont& font, const QColor& textColor,
               const std::optional<QColor>& highlightTextColor);
    // initWithObj: a text stays the text; a record is the data with an empty text.
    static std::shared_ptr<FLGridItem> withObj(std::shared_ptr<VQObject> data);
    static std::shared_ptr<FLGridItem> withText(const QString& text, const QColor& textColor,
                                                std::function<void()> clickHandleBlock);
    ~FLGridItem();

    std::shared_ptr<VQObject> data;
    QString text;
    QFont font;
    QColor textColor = Qt::black;
    std::optional<QColor> highlightTextColor;

    QPointer<QWidget> leftView;
    QPointer<QWidget> rightView;
    // None takes the earlier view off the screen.
    void setLeftView(QWidget* view);
    void setRightView(QWidget* view);

    std::function<void()> clickHandleBlock;
    std::function<void(FLPosition position, QRectF frame)> clickHandleItemFrameBlock;
    std::function<void(platform::ui::TextField* field)> clickHandleItemHasTextFieldBlock;
    // Timetable cells: a tap on the cell's free area, and on a reservation's block.
    std::function<void(const std::shared_ptr<VQNReservationDepositTimeGroupList>& cell)> clickHandleTimeGroupListBlock;
    std::function<void(const std::shared_ptr<VQNReservationDeposit>& deposit)> clickHandleOrderBlock;

    QSizeF stringSize{0, 0}; // zero until measured
    FLPosition position;
    QRectF frame;

    // The cell's height for a column width: the text measured once (kept in
    // stringSize), or the taller side view, plus 5 above and below.
    double calculateHeightForWidth(double width);
    double offsetX() const;
    QRectF frameForText() const;
    QRectF frameForLeftView() const;
    QRectF frameForRightView() const;
    void layoutOtherViewsInView(QWidget* view);
    void drawWithHighlight(QPainter& painter, bool highlight) const;
    // Whether a touch on the cell does anything.
    bool isTouchable() const;
};
