#pragma once

#include "platform/uikit/EdgeInsets.h"
#include "platform/uikit/TableViewCell.h"

#include <QColor>
#include <QSet>
#include <memory>

class VQObject;

// Base of the list cells of the newer screens and of the form cells: a white
// row with a 1-point separator along the bottom ("#CCCCCC") and the house
// selected background ("#0099CC"). Redrawing the separator replaces it.
class VQNTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit VQNTableViewCell(Style style = Style::Default, const QString& reuseIdentifier = QString(),
                              QWidget* parent = nullptr);
    ~VQNTableViewCell() override;

    // The separator's line views as drawn now.
    QSet<QWidget*> lineViewSets() const;

    void awakeFromNib() override;
    void setSelected(bool selected, bool animated) override;

    // Draws the separator in the colour; subclasses override it to call the
    // inset form with their own insets.
    virtual void setSeparatorColor(const QColor& color);
    virtual void setSeparatorColor(const QColor& color, const platform::ui::EdgeInsets& insets);
    void setSelectedBackgroundColor(const QColor& color);

    // Fills the cell from its model; empty here.
    virtual void configureCellWithModel(const std::shared_ptr<VQObject>& model);

private:
    QSet<QWidget*> lineViewSets_;
};
