#include "ui/fields/VQTextField.h"

#include "platform/uikit/StyleClass.h"

#include <cmath>

VQTextField::VQTextField(QWidget* parent)
    : platform::ui::TextField(parent)
{
    platform::ui::setStyleClass(this, QStringLiteral("VQTextField"));
}

VQTextField::~VQTextField() = default;

void VQTextField::awakeFromNib() {}

std::optional<float> VQTextField::customXOffset() const
{
    return customXOffset_;
}

void VQTextField::setCustomXOffset(std::optional<float> offset)
{
    customXOffset_ = offset;
    applyOffsets();
}

std::optional<float> VQTextField::customYOffset() const
{
    return customYOffset_;
}

void VQTextField::setCustomYOffset(std::optional<float> offset)
{
    customYOffset_ = offset;
    applyOffsets();
}

QRectF VQTextField::textRectForBounds(const QRectF& bounds) const
{
    const qreal x = customXOffset_.value_or(0);
    const qreal y = customYOffset_.value_or(0);
    return bounds.adjusted(x, y, -x, -y);
}

QRectF VQTextField::editingRectForBounds(const QRectF& bounds) const
{
    return textRectForBounds(bounds);
}

void VQTextField::selectAll(QObject* sender)
{
    Q_UNUSED(sender);
    setSelectedRange({0, static_cast<int>(text().size())});
}

void VQTextField::applyOffsets()
{
    const int x = static_cast<int>(std::lround(customXOffset_.value_or(0)));
    const int y = static_cast<int>(std::lround(customYOffset_.value_or(0)));
    setTextMargins(x, y, x, y);
}
