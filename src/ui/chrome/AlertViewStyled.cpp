#include "ui/chrome/AlertViewStyled.h"

#include "foundation/text/VQInternationalControl.h"

#include <QLineEdit>

namespace alertviewstyled_detail {

QString cancelTitle(const QString& cancelButtonTitle, const QStringList& otherButtonTitles)
{
    if (cancelButtonTitle.isEmpty() && otherButtonTitles.isEmpty())
        return VQInternationalControl::localizedText(QStringLiteral("Dismiss"));
    return cancelButtonTitle;
}

void configureAndShow(platform::ui::AlertView* alert, platform::ui::AlertView::Style style,
                      const QStringList& otherButtonTitles,
                      std::function<void(platform::ui::AlertView*, qint64)> handler)
{
    alert->setAlertViewStyle(style);
    if (style == platform::ui::AlertView::Style::LoginAndPasswordInput) {
        alert->textFieldAtIndex(0)->setPlaceholderText(VQInternationalControl::localizedText(QStringLiteral("工号")));
        alert->textFieldAtIndex(1)->setPlaceholderText(VQInternationalControl::localizedText(QStringLiteral("密码")));
    }
    for (const QString& other : otherButtonTitles)
        alert->addButtonWithTitle(other);
    if (handler)
        alert->setDidDismissHandler(std::move(handler));
    alert->present();
}

} // namespace alertviewstyled_detail
