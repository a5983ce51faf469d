#pragma once

#include "platform/uikit/AlertView.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace alertviewstyled_detail {
// Puts the buttons, fields and handler on a new alert and shows it.
void configureAndShow(platform::ui::AlertView* alert, platform::ui::AlertView::Style style,
                      const QStringList& otherButtonTitles,
                      std::function<void(platform::ui::AlertView*, qint64)> handler);
// The cancel title to use: "Dismiss" (localised) when there would be no button at all.
QString cancelTitle(const QString& cancelButtonTitle, const QStringList& otherButtonTitles);
} // namespace alertviewstyled_detail

// Shows a classic alert of class AlertClass in the given style (0 plain,
// 1 one secure field, 2 one plain field, 3 job number and password) and
// returns it. The cancel button, when given, has index 0; the further titles
// follow. An alert without any button gets a "Dismiss" cancel button, so it
// can always be closed. The handler runs after the alert has gone, with the
// alert (whose fields it may read) and the tapped button's index.
template <class AlertClass = platform::ui::AlertView>
AlertClass* showAlertViewWithAlertViewStyle(platform::ui::AlertView::Style style, const QString& title,
                                            const QString& message, const QString& cancelButtonTitle,
                                            const QStringList& otherButtonTitles,
                                            std::function<void(platform::ui::AlertView*, qint64)> handler)
{
    auto* alert =
        new AlertClass(title, message, alertviewstyled_detail::cancelTitle(cancelButtonTitle, otherButtonTitles));
    alertviewstyled_detail::configureAndShow(alert, style, otherButtonTitles, std::move(handler));
    return alert;
}
