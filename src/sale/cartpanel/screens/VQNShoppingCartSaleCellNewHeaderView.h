#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQItem;
class VQNLockPromotionComboGroup;
class VQObject;

// Receives the edit button's requests of the dining cart's line headers.
class VQNShoppingCartSaleCellNewHeaderViewDelegate {
public:
    virtual ~VQNShoppingCartSaleCellNewHeaderViewDelegate() = default;
    // editType 0 deletes the entry, 1 lowers its quantity.
    virtual void editItemForShoppingCartSaleCellNewHeaderViewForItem(const std::shared_ptr<VQItem>& item,
                                                                     std::int64_t editType) = 0;
    virtual void editItemForShoppingCartSaleCellNewHeaderViewForCombo(
        const std::shared_ptr<VQNLockPromotionComboGroup>& combo, std::int64_t editType) = 0;
};

// One entry of the dining cart as a section header: a cart line or a combo
// group locked into the cart, with name, quantity, unit price, the badge, up
// to three information rows (attributes, discount, remarks) and the edit
// button, whose request goes to the delegate as it is: the delegate asks the
// right to remove products where the mode needs it. A line's name, quantity
// and price show at once; its badge, rows and
// edit button follow from a background step whose result is applied only
// while the header still shows that line. Main thread only.
class VQNShoppingCartSaleCellNewHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit VQNShoppingCartSaleCellNewHeaderView(QWidget* parent = nullptr);
    ~VQNShoppingCartSaleCellNewHeaderView() override;

    static QString reuseIdentifier() { return QStringLiteral("VQNShoppingCartSaleCellNewHeaderViewID"); }

    void awakeFromNib();
    void initUI();

    // A line shows as a line (dataType 0), a combo group as a combo (1);
    // anything else is only stored.
    void refreshUIWithData(const std::shared_ptr<VQObject>& value);
    void refreshUIWithItem(const std::shared_ptr<VQItem>& item, const QString& moneySign);
    void refreshUIWithLockPromotionCombo(const std::shared_ptr<VQNLockPromotionComboGroup>& combo,
                                         const QString& moneySign);
    void setExtendViewFrameWithItem(const std::shared_ptr<VQItem>& item, bool hasExtendInfo, bool hasDiscountPrice);

    // The entry shown: a VQItem, a VQNLockPromotionComboGroup or another object.
    std::shared_ptr<VQObject> data;
    std::int64_t dataType = 0;
    std::int64_t shoppingCartEditType = 0;
    VQNShoppingCartSaleCellNewHeaderViewDelegate* delegate = nullptr;
    std::function<void(const std::shared_ptr<VQItem>&)> didSelectRowForSaleBlock;
    std::function<void(const std::shared_ptr<VQNLockPromotionComboGroup>&)> didSelectedShoppingCartHeaderViewBlock;

    QPointer<QLabel> nameLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QLabel> priceLabel;
    QPointer<QWidget> imageView;
    QPointer<QLabel> promotionLabel;
    QPointer<QPushButton> editButton;
    QPointer<QPushButton> headerViewButton;
    QPointer<QWidget> extendInfoView;
    QPointer<QLabel> extendInfoLabel;
    QPointer<QWidget> discountPriceView;
    QPointer<QLabel> discountPriceLabel;
    QPointer<QWidget> remarksView;
    QPointer<QLabel> remarksLabel;

    // The name of the edit button's image: "delete_for_shopping_cart" or
    // "decrease_for_shopping_cart".
    QString editButtonImageName() const { return editImageName_; }
    // The top of the three fixed row positions under the name, first to third.
    static int rowTop(int position);

    // Tests: whether a background step is still to be applied.
    bool hasPendingRefresh() const { return pending_ > 0; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void editTapped();
    void headerTapped();
    void setEditButton(bool decrease);

    QString editImageName_;
    std::uint64_t generation_ = 0;
    int pending_ = 0;
};
