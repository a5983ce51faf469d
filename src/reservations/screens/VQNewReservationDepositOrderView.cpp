#include "reservations/screens/VQNewReservationDepositOrderView.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "foundation/images/ColorHelpers.h"

#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

namespace neworderview_detail {

QColor hex(const char* text, double alpha = 1)
{
    return foundation::colorWithHexString(QString::fromLatin1(text), alpha);
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color.isValid() ? color : QPalette().color(QPalette::WindowText));
    label->setPalette(palette);
}

QPixmap image(const QString& name)
{
    const QString path = QStringLiteral(":/images/%1.png").arg(name);
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

} // namespace neworderview_detail

using namespace neworderview_detail;

VQNewReservationDepositOrderView::VQNewReservationDepositOrderView(QWidget* parent)
    : QWidget(parent)
{
    nameLabel_ = new QLabel(this);
    QFont nameFont = nameLabel_->font();
    nameFont.setPixelSize(14);
    nameFont.setBold(true);
    nameLabel_->setFont(nameFont);
    peopleImg_ = new QLabel(this);
    peopleImg_->setScaledContents(true);
    for (auto& label : productLabels_) {
        label = new QLabel(this);
        QFont font = label->font();
        font.setPixelSize(12);
        label->setFont(font);
    }
    completeImg_ = new QLabel(this);
    completeImg_->setScaledContents(true);
    completeImg_->setPixmap(image(QStringLiteral("n_done")));
    setPeopleImage(QStringLiteral("user"));
}

VQNewReservationDepositOrderView::~VQNewReservationDepositOrderView() = default;

void VQNewReservationDepositOrderView::refreshFrame(const QRectF& frame,
                                                   const std::shared_ptr<VQNReservationDeposit>& deposit, bool hidden)
{
    setDeposit(deposit);
    hiddenViews(hidden);
    setGeometry(frame.toRect());
    layoutLabels();
}

void VQNewReservationDepositOrderView::setDeposit(const std::shared_ptr<VQNReservationDeposit>& deposit)
{
    deposit_ = deposit;
    nameLabel_->setText(deposit_ ? deposit_->customerName : QString());
    setBackColor();
    setProducts();
}

void VQNewReservationDepositOrderView::hiddenViews(bool hidden)
{
    for (QLabel* label : {productLabels_[0].data(), productLabels_[1].data(), productLabels_[2].data(),
                          nameLabel_.data(), peopleImg_.data(), completeImg_.data()})
        label->setHidden(hidden);
    if (!deposit_ || deposit_->status != 1)
        completeImg_->setHidden(true);
}

void VQNewReservationDepositOrderView::setBackColor()
{
    completeImg_->setHidden(true);
    setPeopleImage(QStringLiteral("user"));
    QColor background;
    QColor products;
    QColor name;
    switch (deposit_ ? deposit_->status : 0x7fffffff) {
    case 0:
        background = hex("FCF3F3");
        products = hex("FF353C", 0.8);
        name = hex("FF353C");
        setPeopleImage(QStringLiteral("user 3"));
        break;
    case 1:
        background = hex("F0F0F3");
        products = hex("333333", 0.8);
        name = hex("333333");
        completeImg_->setHidden(false);
        break;
    case 2:
    case -1:
    case -2:
        background = hex("EEF9F5");
        products = hex("00A94D", 0.8);
        name = hex("00A94D");
        setPeopleImage(QStringLiteral("user 2"));
        break;
    default:
        break; // transparent, default text colours
    }
    backgroundColor_ = background;
    setTextColor(nameLabel_, name);
    for (QLabel* label : productLabels_)
        setTextColor(label, products);
    update();
}

void VQNewReservationDepositOrderView::setProducts()
{
    for (QLabel* label : productLabels_)
        label->clear();
    if (!deposit_ || !deposit_->products)
        return;
    const auto& list = *deposit_->products;
    for (qsizetype k = 0; k < std::min<qsizetype>(list.size(), 3); ++k) {
        if (!list[k])
            continue;
        // Positions do not close up: a product not found leaves its own line empty.
        if (const auto product = VQProductDao::findByUid(list[k]->productUid.toLongLong()))
            productLabels_[k]->setText(QStringLiteral("・%1").arg(product->name));
    }
    if (list.size() > 3)
        productLabels_[2]->setText(productLabels_[2]->text() + QStringLiteral("..."));
}

void VQNewReservationDepositOrderView::setPeopleImage(const QString& name)
{
    peopleImageName_ = name;
    peopleImg_->setPixmap(image(name));
}

void VQNewReservationDepositOrderView::layoutLabels()
{
    const int w = width();
    nameLabel_->setGeometry(6, 4, std::max(0, w - 32), 18);
    peopleImg_->setGeometry(std::max(0, w - 22), 5, 16, 16);
    for (int k = 0; k < 3; ++k)
        productLabels_[k]->setGeometry(6, 24 + 16 * k, std::max(0, w - 12), 16);
    completeImg_->setGeometry(std::max(0, w - 30), std::max(0, height() - 30), 26, 26);
}

void VQNewReservationDepositOrderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void VQNewReservationDepositOrderView::paintEvent(QPaintEvent*)
{
    if (!backgroundColor_.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 2, 2);
    painter.fillPath(path, backgroundColor_);
}

void VQNewReservationDepositOrderView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void VQNewReservationDepositOrderView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tap = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tap && tapBlock)
        tapBlock(platform::ui::IndexPath::forRow(0, 0), deposit_);
}
