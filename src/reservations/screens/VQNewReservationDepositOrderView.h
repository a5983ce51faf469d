#pragma once

#include "platform/uikit/IndexPath.h"
#include "reservations/VQNReservationDeposit.h"

#include <QColor>
#include <QPixmap>
#include <QStaticText>
#include <QStringList>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// The block of one reservation in one half-hour cell of the grid timetable:
// the customer's name, a person icon, the first three reserved products and a
// completion mark, coloured by status (reserved red, completed grey with the
// mark, arrived, cancelled or received only green). A block that continues a
// reservation from the half hour above shows only its colour.
// Drawn in one paint rather than built from labels: a timetable holds
// thousands of blocks, and a child widget per text made every scroll frame
// walk and lay out six more widgets per block.
class VQNewReservationDepositOrderView : public QWidget {
    Q_OBJECT
public:
    explicit VQNewReservationDepositOrderView(QWidget* parent = nullptr);
    ~VQNewReservationDepositOrderView() override;

    QString nameText() const { return name_; }
    // The three product lines, empty where nothing shows.
    QStringList productTexts() const;
    QColor nameColor() const { return nameColor_; }
    QColor productColor() const { return productColor_; }
    // The details: name, icon, products and the completion mark.
    bool detailsHidden() const { return detailsHidden_; }
    bool completeMarkShown() const { return !detailsHidden_ && completeShown_; }
    // The image shown by the person icon: "user", "user 2" or "user 3".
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPeopleImage(const QString& name);
    void setLine(QStaticText& line, const QString& text);

    std::shared_ptr<VQNReservationDeposit> deposit_;
    QString name_;
    QString products_[3];
    // Laid out once per text, not on every paint.
    QStaticText nameLine_;
    QStaticText productLines_[3];
    QColor nameColor_;
    QColor productColor_;
    QString peopleImageName_;
    QPixmap peopleImage_;
    QPixmap completeImage_;
    QColor backgroundColor_;
    bool completeShown_ = false;
    bool detailsHidden_ = false;
    bool pressed_ = false;
};
