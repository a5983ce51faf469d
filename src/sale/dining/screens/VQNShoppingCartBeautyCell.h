#pragma once

#include "platform/uikit/TableViewCell.h"

#include <QPointer>
#include <QSet>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQItem;
class VQNBeautyGuiderSelectedView;

// Receives the requests of the beauty-edition line cell.
class VQNShoppingCartBeautyCellDelegate {
public:
    virtual ~VQNShoppingCartBeautyCellDelegate() = default;
    // editType 0 deletes the line, 1 lowers its quantity by one.
    virtual void editItemForNShoppingCartBeautyCell(const std::shared_ptr<VQItem>& item, std::int64_t editType) = 0;
    // Optional: the fold state of a line's staff list changed. Called only
    // when respondsToChangeGuiderShowState() answers true.
    virtual bool respondsToChangeGuiderShowState() const { return false; }
    virtual void changeGuiderShowState() {}
};

// One line of the dining cart in the beauty and art-training editions: name,
// quantity with "×" (and the minutes of one unit for timed services), unit
// price, amount, corner mark, extra lines, the delete-or-lower button and the
// service staff panel below, which folds open and closed. The fold state lives
// in the line, so it survives reuse. Height: text block (68, 88 or 108) plus
// the staff area (36, or 36 + 28 per entry when several show open) plus 10.
// The texts of the button, name, quantity and prices come from a background
// step over a copy of the line and are applied only while the cell still
// shows that line. Main thread only.
class VQNShoppingCartBeautyCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr char kReuseIdentifier[] = "VQNShoppingCartBeautyCellID";

    explicit VQNShoppingCartBeautyCell(QWidget* parent = nullptr);
    ~VQNShoppingCartBeautyCell() override;

    void awakeFromNib() override;
    void setSelected(bool selected, bool animated) override;
    void refreshUI(const std::shared_ptr<VQItem>& line);
    void localization();

    QPointer<QLabel> promotionLabel;
    QPointer<QWidget> promotionImageView;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QLabel> amountLabel;
    QPointer<QLabel> perPriceLabel;
    QPointer<QPushButton> editButton;
    QPointer<QLabel> extend1Label;
    QPointer<QLabel> extend2Label;
    QPointer<QWidget> guideShowView;
    std::shared_ptr<VQItem> item;
    std::int64_t shoppingCartCellEditType = 0;
    QSet<QWidget*> lineViewSet;
    QPointer<VQNBeautyGuiderSelectedView> guiderSelectedView;
    VQNShoppingCartBeautyCellDelegate* delegate = nullptr; // not owned
    std::function<void()> didClickShoppingCartBeautyCellSelectGuiderViewBlock;

    // "n_delete_for_shopping_cart1" or "n_decrease_for_shopping_cart1".
    QString editButtonImageName() const { return editImageName_; }
    // The quantity text without its styling: "2×30分钟".
    QString quantityPlainText() const { return quantityText_; }

    // Tests: whether a background step is still to be applied.
    bool hasPendingRefresh() const { return pending_ > 0; }

    void layoutSubviews() override;

private:
    void initUI();
    void guiderHeaderTapped();

    QString editImageName_;
    QString quantityText_;
    std::uint64_t generation_ = 0;
    int pending_ = 0;
};
