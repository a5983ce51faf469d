#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace platform::ui {

// A wheel picker of one or more columns ("components"), each a list of row
// titles with one row selected in the middle band. The person turns a column
// with the mouse wheel, by dragging it up or down, or by tapping a row above
// or below the band; each such change of the selection is reported once to
// `didSelectRow`. Selecting from code reports nothing. Main thread only.
class PickerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 36;

    explicit PickerView(QWidget* parent = nullptr);
    ~PickerView() override;

    // Replaces all columns; each column keeps a selected row inside its range
    // (the first when it had none). Column widths are shared equally unless
    // set by setComponentWidths (relative weights).
    void setComponents(const QList<QStringList>& components);
    // Replaces one column's rows; the selection is kept where it still fits,
    // else the last row is selected.
    void setRows(int component, const QStringList& rows);
    void setComponentWidths(const QList<int>& weights);

    int numberOfComponents() const;
    int numberOfRowsInComponent(int component) const;
    QString titleForRow(int row, int component) const;
    // -1 for a column without rows or out of range.
    int selectedRowInComponent(int component) const;
    // Clamped to the column's rows; reports nothing.
    void selectRow(int row, int component);

    // The column's area in the picker's coordinates.
    QRect componentRect(int component) const;

    // Called after a change the person made, with the new row and its column.
    std::function<void(int row, int component)> didSelectRow;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int componentAt(const QPoint& point) const;
    void userSelect(int component, int row);

    struct Column {
        QStringList rows;
        int selected = -1;
        int weight = 1;
    };
    QList<Column> columns_;
    int dragComponent_ = -1;
    int dragStartY_ = 0;
    int dragStartRow_ = 0;
    bool dragged_ = false;
};

} // namespace platform::ui
