#pragma once

#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

// Name of the notice posted on the default notification centre when the
// device's region setting changes.
inline const QString NSCurrentLocaleDidChangeNotification = QStringLiteral("NSCurrentLocaleDidChangeNotification");

// The money sign of the device's currency, worked out once from the locale's
// currency code through a fixed table and worked out again when the locale
// changes. Safe from any thread.
class VQCurrentLocaleControl {
public:
    using LocaleSource = std::function<QLocale()>;

    static VQCurrentLocaleControl& sharedInstance();

    // The cached sign; null until first asked for through getMoneySign.
    QString moneySign() const;
    // Called with the locale-change notice: works the sign out again.
    void currentLocaleDidChange();

    // The kept sign, worked out on first use ("￥" on a mainland Chinese device).
    static QString getMoneySign();
    // The sign of the current locale's currency code through the table; the
    // locale's own symbol only when it has no currency code.
    static QString localCurrencySymbol();
    // The table's sign for an exact code ("CNY" -> "￥"); an unknown code comes
    // back as itself; null for null.
    static QString moneyTagWithMoneyCode(const QString& code);

    // The device locale; QLocale::system() unless replaced (tests, or a
    // platform that reports region changes another way). An empty function
    // restores the default.
    static void setLocaleSource(LocaleSource source);

    VQCurrentLocaleControl(const VQCurrentLocaleControl&) = delete;
    VQCurrentLocaleControl& operator=(const VQCurrentLocaleControl&) = delete;

private:
    VQCurrentLocaleControl();
    void initBind();

    struct State;
    std::shared_ptr<State> d;
};
