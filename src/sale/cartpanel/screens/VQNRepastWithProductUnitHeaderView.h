#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

// The column titles of the dining cart in stock-count mode.
class VQNRepastWithProductUnitHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit VQNRepastWithProductUnitHeaderView(QWidget* parent = nullptr);
    ~VQNRepastWithProductUnitHeaderView() override;

    // Draws the bottom hairline and applies the titles.
    void awakeFromNib();
    void localization();

    QPointer<QLabel> nameLabel;
    QPointer<QLabel> extended1Label;
    QPointer<QLabel> extended2Label;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
