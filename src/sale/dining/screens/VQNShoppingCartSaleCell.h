#pragma once

#include "platform/uikit/TableViewCell.h"

#include <QPointer>
#include <QSet>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class VQItem;

// Receives the edit requests of the dining cart's flat line cell.
class VQNShoppingCartSaleCellDelegate {
public:
    virtual ~VQNShoppingCartSaleCellDelegate() = default;
    // editType 0 deletes the line, 1 lowers its quantity by one.
    virtual void editItemForNShoppingCartSaleCell(const std::shared_ptr<VQItem>& item, std::int64_t editType) = 0;
};

// One line of the dining cart's flat list: name, quantity, net amount, the
// promotion corner mark, up to two extra lines (remarks, attributes) and the
// delete-or-lower button. The cell never changes its line; the button's
// request goes to the delegate, whose own guard asks the cashier right in a
// sale. Its height follows the extra lines: 60, 85 or 110. Main thread only.
class VQNShoppingCartSaleCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr char kReuseIdentifier[] = "VQNShoppingCartSaleCellID";

    explicit VQNShoppingCartSaleCell(QWidget* parent = nullptr);
    ~VQNShoppingCartSaleCell() override;

    void awakeFromNib() override;
    void setSelected(bool selected, bool animated) override;
    void refreshUI(const std::shared_ptr<VQItem>& line);
    void localization();

    QPointer<QLabel> promotionLabel;
    QPointer<QWidget> promotionImageView;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QLabel> amountLabel;
    QPointer<QPushButton> editButton;
    QPointer<QLabel> extend1Label;
    QPointer<QLabel> extend2Label;
    std::shared_ptr<VQItem> item;
    std::int64_t shoppingCartCellEditType = 0;
    QSet<QWidget*> lineViewSet;
    VQNShoppingCartSaleCellDelegate* delegate = nullptr; // not owned

    // "n_delete_for_shopping_cart.png" or "n_decrease_for_shopping_cart.png".
    QString editButtonImageName() const { return editImageName_; }

    void layoutSubviews() override;

private:
    void editTapped();

    QString editImageName_;
};
