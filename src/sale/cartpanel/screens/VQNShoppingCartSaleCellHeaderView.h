#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The column titles of the dining cart when combos are matched automatically.
class VQNShoppingCartSaleCellHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit VQNShoppingCartSaleCellHeaderView(QWidget* parent = nullptr);
    ~VQNShoppingCartSaleCellHeaderView() override;

    // Draws the bottom hairline and applies the titles.
    void awakeFromNib();
    void localization();
    // Applies the titles again on every language change while the view lives.
    void initNotification();

    QPointer<QLabel> nameLabel;
    QPointer<QLabel> quantityLabel;
    QPointer<QLabel> subtotalLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
