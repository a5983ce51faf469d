#pragma once

#include "platform/uikit/CollectionReusableView.h"
#include "platform/uikit/ItemViewSupport.h"

namespace platform::ui {

// One item of a collection view. A tap on it (press and release inside, with
// no drag in between) selects it through its collection view; presses that an
// inner control takes (a button) do not.
class CollectionViewCell : public CollectionReusableView {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);
    ~CollectionViewCell() override;

    bool isSelected() const;
    // Shows the selected background while selected; overrides add their own look.
    virtual void setSelected(bool selected);
    bool isHighlighted() const;
    virtual void setHighlighted(bool highlighted);

    // Optional views behind the content, owned by the cell; the selected one
    // shows while the cell is selected or highlighted.
    QWidget* backgroundView() const;
    void setBackgroundView(QWidget* view);
    QWidget* selectedBackgroundView() const;
    void setSelectedBackgroundView(QWidget* view);

    // Clears the selected and highlighted state.
    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateBackgrounds();

    bool selected_ = false;
    bool highlighted_ = false;
    CellBackgrounds backgrounds_;
};

} // namespace platform::ui
