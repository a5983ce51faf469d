#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class VQPromotionComboProductView;

// What the quantity editor tells the popup; both receive the tile.
class VQPromotionComboModifyProductQuantityViewDelegate {
public:
    virtual ~VQPromotionComboModifyProductQuantityViewDelegate() = default;
    // After a − that lowered the tile's pieces.
    virtual void decreaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView* tile) = 0;
    // After every +.
    virtual void increaseForPromotionComboModifyProductQuantityView(VQPromotionComboProductView* tile) = 0;
};

// The small − / + control that the combo popup lays on the tapped tile: it
// changes the tile's pieces within the limit of the tile's group. Main
// thread only.
class VQPromotionComboModifyProductQuantityView : public QWidget {
    Q_OBJECT
public:
    explicit VQPromotionComboModifyProductQuantityView(QWidget* parent = nullptr);
    ~VQPromotionComboModifyProductQuantityView() override;
    virtual void awakeFromNib() {}

    void setQuanaityText(const QString& text);
    void decrease();
    void increase();

    QList<QPointer<VQPromotionComboProductView>> promotionComboProductViewList;
    QPointer<VQPromotionComboProductView> promotionComboProductView;
    QPointer<QLabel> quantityLabel;
    QPointer<QPushButton> decreaseButton;
    QPointer<QPushButton> increaseButton;
    VQPromotionComboModifyProductQuantityViewDelegate* delegate = nullptr;
};
