#pragma once

#include "ui/base/VQNCollectionViewCell.h"

#include <QColor>
#include <QPointer>

class QLabel;

// One offered pay method as a tile of the pay screen's grid: red with a white
// name while the method is selected, grey with a grey name otherwise.
class VQNPaymentCell : public VQNCollectionViewCell {
    Q_OBJECT
public:
    explicit VQNPaymentCell(QWidget* parent = nullptr);
    ~VQNPaymentCell() override;

    void awakeFromNib() override;
    void refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex) override;
    void didSelectItem(const platform::ui::IndexPath& indexPath) override;
    void didDeselectItem(const platform::ui::IndexPath& indexPath) override;

    QPointer<QLabel> paymentNameLabel;
    QColor normalBackgroundColor;
    QColor selectedBackgroundColor;
    QColor didSelectLabelColor;
    QColor didDeselectLabelColor;

    // What the tile shows now.
    QColor backgroundColor() const { return background_; }
    QColor nameColor() const { return nameColor_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColors();

    QColor background_;
    QColor nameColor_;
};
