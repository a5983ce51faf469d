#include "ui/base/VQNTableViewCell.h"

#include "core/database/VQObject.h"
#include "foundation/images/ColorHelpers.h"
#include "foundation/screens/VQDrawLine.h"
#include "platform/uikit/ItemViewSupport.h"

VQNTableViewCell::VQNTableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : platform::ui::TableViewCell(style, reuseIdentifier, parent)
{
}

VQNTableViewCell::~VQNTableViewCell() = default;

QSet<QWidget*> VQNTableViewCell::lineViewSets() const
{
    return lineViewSets_;
}

void VQNTableViewCell::awakeFromNib()
{
    platform::ui::TableViewCell::awakeFromNib();
    setSeparatorColor(foundation::colorWithHexString(QStringLiteral("#CCCCCC"), 1));
    setSelectedBackgroundColor(foundation::colorWithHexString(QStringLiteral("#0099CC"), 1));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void VQNTableViewCell::setSelected(bool selected, bool animated)
{
    platform::ui::TableViewCell::setSelected(selected, animated);
}

void VQNTableViewCell::setSeparatorColor(const QColor& color)
{
    setSeparatorColor(color, platform::ui::EdgeInsets{});
}

void VQNTableViewCell::setSeparatorColor(const QColor& color, const platform::ui::EdgeInsets& insets)
{
    qDeleteAll(lineViewSets_);
    lineViewSets_ = VQDrawLine::drawLineToView(this, VQDrawLineDirectionBottom,
                                               QMarginsF(insets.left, insets.top, insets.right, insets.bottom),
                                               color, 1);
}

void VQNTableViewCell::setSelectedBackgroundColor(const QColor& color)
{
    setSelectedBackgroundView(platform::ui::solidColorView(color));
}

void VQNTableViewCell::configureCellWithModel(const std::shared_ptr<VQObject>&)
{
}
