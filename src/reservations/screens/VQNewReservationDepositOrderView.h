#pragma once

#include "platform/uikit/IndexPath.h"
#include "reservations/VQNReservationDeposit.h"

#include <QColor>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

// The block of one reservation in one half-hour cell of the grid timetable:
// the customer's name, a person icon, the first three reserved products and a
// completion mark, coloured by status (reserved red, completed grey with the
// mark, arrived, cancelled or received only green). A block that continues a
// reservation from the half hour above shows only its colour.
class VQNewReservationDepositOrderView : public QWidget {
    Q_OBJECT
public:
    explicit VQNewReservationDepositOrderView(QWidget* parent = nullptr);
    ~VQNewReservationDepositOrderView() override;

    QLabel* completeImg() const { return completeImg_; }
    QLabel* nameLabel() const { return nameLabel_; }
    QLabel* peopleImg() const { return peopleImg_; }
    QLabel* product1Label() const { return productLabels_[0]; }
    QLabel* product2Label() const { return productLabels_[1]; }
    QLabel* product3Label() const { return productLabels_[2]; }
    // The image shown by peopleImg: "user", "user 2" or "user 3".
    QString peopleImageName() const { return peopleImageName_; }
    // The background; none (transparent) for an unknown status.
    QColor backgroundColor() const { return backgroundColor_; }

    std::function<void(const platform::ui::IndexPath& indexPath, const std::shared_ptr<VQNReservationDeposit>& deposit)>
        tapBlock;
    std::shared_ptr<VQNReservationDeposit> deposit() const { return deposit_; }

    void refreshFrame(const QRectF& frame, const std::shared_ptr<VQNReservationDeposit>& deposit, bool hiddenViews);
    void setDeposit(const std::shared_ptr<VQNReservationDeposit>& deposit);
    // Hides or shows the details; the mark shows only for a completed reservation.
    void hiddenViews(bool hidden);
    void setBackColor();
    // The first three reserved products by their catalogue names (enabled
    // products only); more than three end the third line with "...".
    void setProducts();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPeopleImage(const QString& name);
    void layoutLabels();

    std::shared_ptr<VQNReservationDeposit> deposit_;
    QPointer<QLabel> completeImg_;
    QPointer<QLabel> nameLabel_;
    QPointer<QLabel> peopleImg_;
    QPointer<QLabel> productLabels_[3];
    QString peopleImageName_;
    QColor backgroundColor_;
    bool pressed_ = false;
};
