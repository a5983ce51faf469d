#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The column titles over the retail cart's lines in sale and refund mode.
class VQNRetailShoppingCartSaleCellHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit VQNRetailShoppingCartSaleCellHeaderView(QWidget* parent = nullptr);
    ~VQNRetailShoppingCartSaleCellHeaderView() override;

    // Draws the bottom hairline and applies the titles.
    void awakeFromNib();
    void localization();
    // Applies the titles again on every language change while the view lives.
    void initNotification();

    QPointer<QLabel> barcodeLabel;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> sellPriceLabel;
    QPointer<QLabel> discountLabel;
    QPointer<QLabel> amountLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QWidget> lineView;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
