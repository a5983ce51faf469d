#include "platform/uikit/TableViewCell.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/TableView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace platform::ui {

namespace tableviewcell_detail {

QEvent::Type layoutEventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

constexpr int Margin = 15;

} // namespace tableviewcell_detail

TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent)
    , style_(style)
    , reuseIdentifier_(reuseIdentifier)
    , textLabel_(new QLabel(this))
    , imageView_(new ImageView(this))
{
    platform::assertMainThread();
    textLabel_->setObjectName(QStringLiteral("TableViewCellTextLabel"));
    textLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (style != Style::Default) {
        detailTextLabel_ = new QLabel(this);
        detailTextLabel_->setObjectName(QStringLiteral("TableViewCellDetailTextLabel"));
        detailTextLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (style == Style::Value1)
            detailTextLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setSelectedBackgroundView(solidColorView(QColor(0xD9, 0xD9, 0xD9)));
}

TableViewCell::~TableViewCell() = default;

TableViewCell::Style TableViewCell::cellStyle() const
{
    platform::assertMainThread();
    return style_;
}

QString TableViewCell::reuseIdentifier() const
{
    platform::assertMainThread();
    return reuseIdentifier_;
}

QLabel* TableViewCell::textLabel() const
{
    platform::assertMainThread();
    return textLabel_;
}

QLabel* TableViewCell::detailTextLabel() const
{
    platform::assertMainThread();
    return detailTextLabel_;
}

ImageView* TableViewCell::imageView() const
{
    platform::assertMainThread();
    return imageView_;
}

TableViewCell::SelectionStyle TableViewCell::selectionStyle() const
{
    platform::assertMainThread();
    return selectionStyle_;
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    platform::assertMainThread();
    selectionStyle_ = style;
    updateSelectedBackground();
}

QWidget* TableViewCell::backgroundView() const
{
    platform::assertMainThread();
    return backgrounds_.background();
}

void TableViewCell::setBackgroundView(QWidget* view)
{
    platform::assertMainThread();
    backgrounds_.setBackground(this, view);
}

QWidget* TableViewCell::selectedBackgroundView() const
{
    platform::assertMainThread();
    return backgrounds_.selectedBackground();
}

void TableViewCell::setSelectedBackgroundView(QWidget* view)
{
    platform::assertMainThread();
    if (backgrounds_.setSelectedBackground(this, view))
        updateSelectedBackground();
}

bool TableViewCell::isSelected() const
{
    platform::assertMainThread();
    return selected_;
}

void TableViewCell::setSelected(bool selected, bool)
{
    platform::assertMainThread();
    selected_ = selected;
    updateSelectedBackground();
}

bool TableViewCell::isHighlighted() const
{
    platform::assertMainThread();
    return highlighted_;
}

void TableViewCell::setHighlighted(bool highlighted, bool)
{
    platform::assertMainThread();
    highlighted_ = highlighted;
    updateSelectedBackground();
}

void TableViewCell::awakeFromNib()
{
    platform::assertMainThread();
}

void TableViewCell::prepareForReuse()
{
    platform::assertMainThread();
    setHighlighted(false, false);
    setSelected(false, false);
}

void TableViewCell::layoutSubviews()
{
    platform::assertMainThread();
    using tableviewcell_detail::Margin;
    backgrounds_.layout(rect());

    int x = Margin;
    if (imageView_->hasImage()) {
        QSize size = imageView_->sizeHint().boundedTo(QSize(height(), height()));
        imageView_->setGeometry(Margin, (height() - size.height()) / 2, size.width(), size.height());
        imageView_->show();
        x = imageView_->geometry().right() + 1 + Margin;
    } else {
        imageView_->setGeometry(0, 0, 0, 0);
    }
    const int available = std::max(0, width() - x - Margin);
    switch (style_) {
    case Style::Default:
        textLabel_->setGeometry(x, 0, available, height());
        break;
    case Style::Subtitle: {
        const int top = textLabel_->sizeHint().height();
        const int bottom = detailTextLabel_->sizeHint().height();
        const int y = (height() - top - bottom) / 2;
        textLabel_->setGeometry(x, y, available, top);
        detailTextLabel_->setGeometry(x, y + top, available, bottom);
        break;
    }
    case Style::Value1: {
        const int detail = std::min(available, detailTextLabel_->sizeHint().width());
        textLabel_->setGeometry(x, 0, std::max(0, available - detail - Margin), height());
        detailTextLabel_->setGeometry(x + available - detail, 0, detail, height());
        break;
    }
    case Style::Value2: {
        const int title = available / 4;
        textLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        textLabel_->setGeometry(x, 0, title, height());
        detailTextLabel_->setGeometry(x + title + 6, 0, std::max(0, available - title - 6), height());
        break;
    }
    }
}

void TableViewCell::setNeedsLayout()
{
    platform::assertMainThread();
    if (layoutPending_)
        return;
    layoutPending_ = true;
    QCoreApplication::postEvent(this, new QEvent(tableviewcell_detail::layoutEventType()));
}

void TableViewCell::layoutIfNeeded()
{
    platform::assertMainThread();
    if (!layoutPending_)
        return;
    layoutPending_ = false;
    layoutSubviews();
}

TableView* TableViewCell::owningTableView() const
{
    platform::assertMainThread();
    return tableView_;
}

void TableViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPending_ = false;
    layoutSubviews();
}

bool TableViewCell::event(QEvent* event)
{
    if (event->type() == tableviewcell_detail::layoutEventType()) {
        layoutIfNeeded();
        return true;
    }
    return QWidget::event(event);
}

void TableViewCell::mousePressEvent(QMouseEvent* event)
{
    if (!acceptLeftButton(event))
        return;
    if (TableView* view = owningTableView())
        view->cellTouchBegan(this);
}

void TableViewCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (!acceptLeftButton(event))
        return;
    if (TableView* view = owningTableView())
        view->cellTouchEnded(this, rect().contains(event->position().toPoint()));
}

void TableViewCell::updateSelectedBackground()
{
    backgrounds_.showSelected(selectionStyle_ != SelectionStyle::None && (selected_ || highlighted_));
}

} // namespace platform::ui
