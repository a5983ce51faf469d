#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ItemViewSupport.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace platform::ui {

class ImageView;
class TableView;

// One row of a table view, with the standard parts of a row: an image at
// the left, a text label and (in the styles that have one) a detail label.
// A tap on it (press and release inside, no drag) selects it through its
// table view. Main thread only.
class TableViewCell : public QWidget {
    Q_OBJECT
public:
    // The standard cell styles, with fixed numbers.
    enum class Style { Default = 0, Value1 = 1, Value2 = 2, Subtitle = 3 };
    enum class SelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };

    explicit TableViewCell(Style style = Style::Default, const QString& reuseIdentifier = QString(),
                           QWidget* parent = nullptr);
    ~TableViewCell() override;

    Style cellStyle() const;
    QString reuseIdentifier() const;

    QLabel* textLabel() const;
    // Null in the default style, which has no detail label.
    QLabel* detailTextLabel() const;
    ImageView* imageView() const;

    SelectionStyle selectionStyle() const;
    void setSelectionStyle(SelectionStyle style);

    // Views behind the content, owned by the cell. The selected background
    // shows while the cell is selected or highlighted, unless the selection
    // style is None. The default selected background is light grey.
    QWidget* backgroundView() const;
    void setBackgroundView(QWidget* view);
    QWidget* selectedBackgroundView() const;
    void setSelectedBackgroundView(QWidget* view);

    bool isSelected() const;
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const;
    virtual void setHighlighted(bool highlighted, bool animated);

    // The step after building from an interface file; the default does nothing.
    virtual void awakeFromNib();
    // Called before the cell is handed out again; clears selection and highlight.
    virtual void prepareForReuse();

    // Places the standard parts; called after each change of size and on request.
    virtual void layoutSubviews();
    void setNeedsLayout();
    void layoutIfNeeded();

    TableView* owningTableView() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TableView;
    void updateSelectedBackground();

    Style style_;
    QString reuseIdentifier_;
    QLabel* textLabel_;
    QLabel* detailTextLabel_ = nullptr;
    ImageView* imageView_;
    SelectionStyle selectionStyle_ = SelectionStyle::Default;
    CellBackgrounds backgrounds_;
    bool selected_ = false;
    bool highlighted_ = false;
    bool layoutPending_ = false;
    QPointer<TableView> tableView_;
};

} // namespace platform::ui
