#include "ui/base/VQCell.h"

#include "platform/uikit/ImageView.h"
#include "platform/uikit/ItemViewSupport.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace vqcell_detail {

// The hairline picture: a 1-point grey line. A picture of that name among
// the application's images takes its place.
QPixmap separatorLineImage()
{
    static const QPixmap image = [] {
        QPixmap fromResources(QStringLiteral(":/images/cell_seperator_line_bottom.png"));
        if (!fromResources.isNull())
            return fromResources;
        QImage line(2, 1, QImage::Format_ARGB32);
        line.fill(QColor(0xCC, 0xCC, 0xCC));
        return QPixmap::fromImage(line);
    }();
    return image;
}

void styleLabel(QLabel* label)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    label->setAutoFillBackground(false);
}

} // namespace vqcell_detail

VQCell::VQCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : platform::ui::TableViewCell(style, reuseIdentifier, parent)
{
}

VQCell::~VQCell() = default;

int VQCell::style() const
{
    return style_;
}

platform::ui::EdgeInsets VQCell::bottomLineEdge() const
{
    return bottomLineEdge_;
}

void VQCell::setBottomLineEdge(const platform::ui::EdgeInsets& edge)
{
    bottomLineEdge_ = edge;
    setNeedsLayout();
}

platform::ui::ImageView* VQCell::bottomLine() const
{
    return bottomLine_;
}

void VQCell::setViewDidLayoutSubviewBlock(std::function<void(VQCell*)> block)
{
    didLayoutSubviews_ = std::move(block);
}

void VQCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    create();
}

void VQCell::create()
{
    setSelectedBackgroundView(platform::ui::solidColorView(QColor(231, 230, 227)));
    vqcell_detail::styleLabel(textLabel());
    vqcell_detail::styleLabel(detailTextLabel());
    createBottomLine();
    cellDidLoaded();
    if (bottomLine_)
        bottomLine_->raise();
}

void VQCell::configureCell()
{
}

void VQCell::cellDidLoaded()
{
}

void VQCell::createBottomLine()
{
    delete bottomLine_;
    bottomLine_ = new platform::ui::ImageView(vqcell_detail::separatorLineImage(), this);
    bottomLine_->setObjectName(QStringLiteral("VQCellBottomLine"));
    bottomLine_->show();
}

void VQCell::layoutSubviews()
{
    platform::ui::TableViewCell::layoutSubviews();
    if (bottomLine_) {
        const int left = qRound(bottomLineEdge_.left);
        const int right = qRound(bottomLineEdge_.right);
        bottomLine_->setGeometry(left, height() - 1, std::max(0, width() - left - right), 1);
    }
    if (!imageView()->hasImage()) {
        const QRect r = textLabel()->geometry();
        textLabel()->setGeometry(15, r.y(), r.width(), r.height());
    }
    if (style_ == static_cast<int>(Style::Subtitle) && detailTextLabel()) {
        const QRect r = detailTextLabel()->geometry();
        detailTextLabel()->setGeometry(textLabel()->x(), r.y(), r.width(), r.height());
    }
    if (didLayoutSubviews_)
        didLayoutSubviews_(this);
}

void VQCell::setSelected(bool selected, bool animated)
{
    platform::ui::TableViewCell::setSelected(selected, animated);
    updateBottomLineForState(selected);
}

void VQCell::setHighlighted(bool highlighted, bool animated)
{
    platform::ui::TableViewCell::setHighlighted(highlighted, animated);
    updateBottomLineForState(highlighted);
}

void VQCell::updateBottomLineForState(bool on)
{
    if (!bottomLine_ || selectionStyle() == SelectionStyle::None)
        return;
    bottomLine_->setAlpha(on ? 0 : 1);
}

qreal VQCell::cellRecommendedHeight()
{
    return 44;
}

qreal VQCell::cellRecommendedHeightFromTableView(platform::ui::TableView*)
{
    return 44;
}
