#include "foundation/images/VQGraphics.h"

#include <QHash>

namespace vqgraphics_detail {

const QHash<QString, QColor>& palette()
{
    // Built once, on first use; the magic static makes that thread-safe.
    static const QHash<QString, QColor> colors = [] {
        const QColor red(251, 62, 63);
        const QColor blue(27, 145, 197);
        const QColor orange(248, 149, 88);
        const QColor green(116, 187, 60);
        return QHash<QString, QColor>{
            {QStringLiteral("red"), red},
            {QStringLiteral("blue"), blue},
            {QStringLiteral("orange"), orange},
            {QStringLiteral("brown"), QColor(149, 141, 116)},
            {QStringLiteral("green"), green},
            {QStringLiteral("black"), QColor(47, 47, 47)},
            {QStringLiteral("white"), QColor::fromRgbF(1, 1, 1)},
            {QStringLiteral("gray"), QColor(231, 230, 227)},
            {QStringLiteral("text_gray"), QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3)},
            {QStringLiteral("text_green"), green},
            {QStringLiteral("text_orange"), orange},
            {QStringLiteral("text_red"), red},
            {QStringLiteral("text_blue"), blue},
        };
    }();
    return colors;
}

} // namespace vqgraphics_detail

VQGraphicsColorError::VQGraphicsColorError(const QString& colorName)
    : reason_(QStringLiteral("输入的字符串(%1)找不到对应的颜色").arg(colorName))
    , what_((name() + QStringLiteral(": ") + reason_).toUtf8())
{
}

QString VQGraphicsColorError::name() const
{
    return QStringLiteral("颜色错误");
}

QString VQGraphicsColorError::reason() const
{
    return reason_;
}

const char* VQGraphicsColorError::what() const noexcept
{
    return what_.constData();
}

std::optional<QColor> VQGraphics::getColorWithObj(const QVariant& obj)
{
    const QMetaType type = obj.metaType();
    if (type == QMetaType::fromType<QString>()) {
        const QString name = obj.toString();
        const auto& colors = vqgraphics_detail::palette();
        const auto it = colors.constFind(name);
        if (it == colors.constEnd())
            throw VQGraphicsColorError(name);
        return *it;
    }
    if (type == QMetaType::fromType<QColor>())
        return obj.value<QColor>();
    return std::nullopt;
}
