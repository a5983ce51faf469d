#include "foundation/money/VQCurrentLocaleControl.h"

#include "platform/foundation/NotificationCenter.h"

#include <QHash>
#include <mutex>

namespace currentlocalecontrol_detail {

struct CodeSign {
    const char16_t* code;
    const char16_t* sign;
};

// "￥" is U+FFE5, "￡" U+FFE1 and "￠" U+FFE0 (fullwidth forms).
constexpr CodeSign kCodeSigns[] = {
    {u"HKD", u"HK$"}, {u"MOP", u"PAT"}, {u"CNY", u"\uFFE5"}, {u"YND", u"D"},
    {u"JPY", u"J\uFFE5"}, {u"LAK", u"K"}, {u"KHR", u"CR"}, {u"PHP", u"P"},
    {u"MYR", u"M$"}, {u"SGD", u"S$"}, {u"THP", u"BT$"}, {u"BUK", u"K"},
    {u"LKR", u"S.Re"}, {u"MVR", u"M.R.R"}, {u"IDR", u"Rps"}, {u"PRK", u"Pak.Re"},
    {u"INR", u"Re"}, {u"NPR", u"N.Re"}, {u"AFA", u"Af"}, {u"IRR", u"RI"},
    {u"IQD", u"ID"}, {u"SYP", u"\uFFE1.S"}, {u"LBP", u"\uFFE1L"}, {u"JOD", u"J.D"},
    {u"SAR", u"S.A.RIs"}, {u"KWD", u"K.D"}, {u"BHD", u"BD"}, {u"QAR", u"QR"},
    {u"OMR", u"RO"}, {u"YER", u"YRL"}, {u"YDD", u"YD"}, {u"TRL", u"\uFFE1T"},
    {u"CYP", u"\uFFE1C"}, {u"AUD", u"$A"}, {u"NZD", u"$NZ"}, {u"FJD", u"F.$"},
    {u"SBD", u"SL.$"}, {u"EUR", u"EUR"}, {u"ISK", u"I.Kr"}, {u"DKK", u"D.Kr"},
    {u"NOK", u"N.Kr"}, {u"SEK", u"S.Kr"}, {u"FIM", u"FMK"}, {u"SUR", u"Rbs"},
    {u"PLZ", u"ZL"}, {u"CSK", u"Kcs"}, {u"HUF", u"FT"}, {u"DEM", u"DM"},
    {u"ATS", u"ScH"}, {u"CHF", u"SF"}, {u"NLG", u"Gs"}, {u"BEF", u"Bi"},
    {u"LUF", u"Lux.F"}, {u"GBP", u"\uFFE1"}, {u"IEP", u"\uFFE1.Ir"}, {u"FRF", u"F.F"},
    {u"ESP", u"Pts"}, {u"PTE", u"ESC"}, {u"ITL", u"Lit"}, {u"MTP", u"\uFFE1.M"},
    {u"ROL", u"L"}, {u"BGL", u"Lev"}, {u"ALL", u"Af"}, {u"GRD", u"Dr"},
    {u"CAD", u"Can.$"}, {u"USD", u"U.S.$"}, {u"MXP", u"Mex.$"}, {u"GTQ", u"Q"},
    {u"SVC", u"\uFFE0"}, {u"HNL", u"L"}, {u"NIC", u"CS"}, {u"CRC", u"\uFFE0"},
    {u"PAB", u"B"}, {u"CUP", u"Cu.Pes"}, {u"BSD", u"B.$"}, {u"JMD", u"$.J"},
    {u"HTG", u"G"}, {u"DOP", u"R.D.$"}, {u"TTD", u"T.T.$"}, {u"BBD", u"BDS.$"},
    {u"COP", u"Col.$"}, {u"VEB", u"B"}, {u"GYD", u"G.$"}, {u"SRG", u"S.FI"},
    {u"PES", u"S/"}, {u"ECS", u"S/"}, {u"BRC", u"Gr.$"}, {u"BOP", u"NBol.P"},
    {u"CLP", u"P"}, {u"ARP", u"Arg.P"}, {u"PVG", u"Guars"}, {u"UYP", u"N.$"},
    {u"EGP", u"\uFFE1E"}, {u"LYD", u"LD"}, {u"SDP", u"\uFFE1S"}, {u"TND", u"TD"},
    {u"DZD", u"AD"}, {u"MAD", u"DH"}, {u"MRO", u"UM"}, {u"XOF", u"C.F.A.F"},
    {u"GMD", u"D.G"}, {u"GWP", u"PG"}, {u"GNS", u"GS"}, {u"SLL", u"Le"},
    {u"LRD", u"Lib.$"}, {u"GHC", u"\uFFE0"}, {u"NGN", u"N"}, {u"XAF", u"CFAF"},
    {u"GQE", u"EK"}, {u"ZAR", u"R"}, {u"DJF", u"DJ.FS"}, {u"SOS", u"Sh.So"},
    {u"KES", u"K.Sh"}, {u"UGS", u"U.Sh"}, {u"TZS", u"T.Sh"}, {u"RWF", u"RF"},
    {u"BIF", u"F.Bu"}, {u"ZRZ", u"Z"}, {u"ZMK", u"KW"}, {u"MCF", u"F.Mg"},
    {u"SCR", u"S.RP(S)"}, {u"MUR", u"Maur.Rp"}, {u"ZWD", u"FZIM.$"}, {u"KMF", u"Com.F"},
};
static_assert(std::size(kCodeSigns) == 124);

const QHash<QString, QString>& signTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        t.reserve(qsizetype(std::size(kCodeSigns)));
        for (const CodeSign& row : kCodeSigns)
            t.insert(QString::fromUtf16(row.code), QString::fromUtf16(row.sign));
        return t;
    }();
    return table;
}

std::mutex& localeSourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

VQCurrentLocaleControl::LocaleSource& localeSourceSlot()
{
    static VQCurrentLocaleControl::LocaleSource slot;
    return slot;
}

QLocale currentLocale()
{
    VQCurrentLocaleControl::LocaleSource source;
    {
        std::lock_guard lock(localeSourceMutex());
        source = localeSourceSlot();
    }
    return source ? source() : QLocale::system();
}

} // namespace currentlocalecontrol_detail

struct VQCurrentLocaleControl::State {
    mutable std::mutex mutex;
    QString moneySign;
    platform::NotificationCenter::Token observation;
};

VQCurrentLocaleControl::VQCurrentLocaleControl()
    : d(std::make_shared<State>())
{
    initBind();
}

VQCurrentLocaleControl& VQCurrentLocaleControl::sharedInstance()
{
    static VQCurrentLocaleControl instance;
    return instance;
}

void VQCurrentLocaleControl::initBind()
{
    // The observation holds the state weakly, so a notice during shutdown
    // never reaches a destroyed instance.
    std::weak_ptr<State> weak = d;
    d->observation = platform::NotificationCenter::defaultCenter().addObserver(
        NSCurrentLocaleDidChangeNotification, nullptr, [weak](const platform::Notification&) {
            if (auto state = weak.lock()) {
                const QString sign = localCurrencySymbol();
                std::lock_guard lock(state->mutex);
                state->moneySign = sign;
            }
        });
}

QString VQCurrentLocaleControl::moneySign() const
{
    std::lock_guard lock(d->mutex);
    return d->moneySign;
}

void VQCurrentLocaleControl::currentLocaleDidChange()
{
    const QString sign = localCurrencySymbol();
    std::lock_guard lock(d->mutex);
    d->moneySign = sign;
}

QString VQCurrentLocaleControl::getMoneySign()
{
    VQCurrentLocaleControl& instance = sharedInstance();
    {
        std::lock_guard lock(instance.d->mutex);
        if (!instance.d->moneySign.isNull())
            return instance.d->moneySign;
    }
    const QString sign = localCurrencySymbol();
    std::lock_guard lock(instance.d->mutex);
    if (instance.d->moneySign.isNull())
        instance.d->moneySign = sign;
    return instance.d->moneySign;
}

QString VQCurrentLocaleControl::localCurrencySymbol()
{
    const QLocale locale = currentlocalecontrol_detail::currentLocale();
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    if (code.isEmpty())
        return locale.currencySymbol(QLocale::CurrencySymbol);
    return moneyTagWithMoneyCode(code);
}

QString VQCurrentLocaleControl::moneyTagWithMoneyCode(const QString& code)
{
    if (code.isNull())
        return QString();
    return currentlocalecontrol_detail::signTable().value(code, code);
}

void VQCurrentLocaleControl::setLocaleSource(LocaleSource source)
{
    std::lock_guard lock(currentlocalecontrol_detail::localeSourceMutex());
    currentlocalecontrol_detail::localeSourceSlot() = std::move(source);
}
