#include "sale/dining/screens/VQNBeautyGuiderSelectedView.h"

#include "core/neighbours/VQGuiderCommission.h"
#include "sale/dining/screens/DiningCellSupport.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace diningguiders_detail {
constexpr int kHeaderHeight = 36;
constexpr int kRowHeight = 28;
} // namespace diningguiders_detail

VQNBeautyGuiderSelectedView::VQNBeautyGuiderSelectedView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, diningguiders_detail::kHeaderHeight);
}

VQNBeautyGuiderSelectedView::~VQNBeautyGuiderSelectedView() = default;

void VQNBeautyGuiderSelectedView::initBeautyGuiderSelectedView()
{
    using diningcells::label;
    tableView = new QWidget(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setGeometry(rect());
    headerView = new QWidget(tableView);
    headerView->setObjectName(QStringLiteral("headerView"));
    guiderTitleLabel = label(headerView, "guiderTitleLabel", Qt::AlignLeft | Qt::AlignVCenter);
    selectTitleLabel = label(headerView, "selectTitleLabel", Qt::AlignRight | Qt::AlignVCenter);
    selectTitleLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    headerViewArrowImg = label(headerView, "headerViewArrowImg", Qt::AlignCenter);
    auto* tap = diningcells::button(headerView, "headerButton");
    tap->setFlat(true);
    headerButton = tap;
    connect(tap, &QPushButton::clicked, this, [this] {
        if (guiderShowStateBlock)
            guiderShowStateBlock();
    });
    layOut();
}

void VQNBeautyGuiderSelectedView::reloadTableViewWithGuiderDatas(const QList<std::shared_ptr<VQGuiderCommission>>& datas)
{
    datas_ = datas;
    qDeleteAll(rows_);
    rows_.clear();
    if (!tableView)
        return;
    for (const auto& entry : datas_) {
        QLabel* row = diningcells::label(tableView, "guiderRow", Qt::AlignLeft | Qt::AlignVCenter);
        if (entry)
            row->setText(QStringLiteral("%1(%2)").arg(entry->guiderName, entry->guiderJobNumber));
        row->show();
        rows_.append(row);
    }
    layOut();
}

void VQNBeautyGuiderSelectedView::resetHeadViewWithState(int state)
{
    state_ = state;
    layOut();
}

void VQNBeautyGuiderSelectedView::setHeaderViewArrowImageName(const QString& name)
{
    arrowName_ = name;
    if (!headerViewArrowImg)
        return;
    if (name.isEmpty())
        headerViewArrowImg->clear();
    else
        headerViewArrowImg->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(name)));
    headerViewArrowImg->setVisible(!name.isEmpty());
}

void VQNBeautyGuiderSelectedView::resizeEvent(QResizeEvent*)
{
    layOut();
}

void VQNBeautyGuiderSelectedView::layOut()
{
    using namespace diningguiders_detail;
    if (!tableView)
        return;
    const int w = width();
    const bool header = state_ != 1;
    headerView->setVisible(header);
    const int top = header ? kHeaderHeight : 0;
    headerView->setGeometry(0, 0, w, kHeaderHeight);
    guiderTitleLabel->setGeometry(14, 0, w / 2, kHeaderHeight);
    selectTitleLabel->setGeometry(w / 2, 0, qMax(0, w / 2 - 40), kHeaderHeight);
    headerViewArrowImg->setGeometry(w - 36, 8, 20, 20);
    headerButton->setGeometry(0, 0, w, kHeaderHeight);
    // A single entry fills the 36-point area alone; several take 28 points each.
    const int rowHeight = header ? kRowHeight : kHeaderHeight;
    for (int i = 0; i < rows_.size(); ++i)
        rows_[i]->setGeometry(14, top + i * rowHeight, qMax(0, w - 28), rowHeight);
}
