#include "devices/VQProcessBarcodeScales.h"

#include "core/options/VQUserConfigAssist.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/foundation/UserDefaults.h"

namespace vqprocessbarcodescales_detail {

// Cloud configuration holding the two-character product-code prefix.
constexpr std::int64_t kPrefixConfig = 1004;

const QString kNone = QStringLiteral("无");

// The digits times the factor; NaN when they do not read as a number.
platform::Decimal scaled(const QString& digits, const char* factor)
{
    if (digits.isEmpty())
        return platform::Decimal::notANumber();
    const platform::Decimal number = platform::Decimal::fromString(digits);
    if (number.isNaN())
        return number;
    return number * platform::Decimal::fromString(std::string_view(factor));
}

} // namespace vqprocessbarcodescales_detail

namespace scalesdetail = vqprocessbarcodescales_detail;

const QStringList& VQProcessBarcodeScales::forms()
{
    static const QStringList all = {
        QStringLiteral("FWWWWWWC"),           QStringLiteral("FWWWWWWEEEEEC"),
        QStringLiteral("FWWWWWWNNNNNC"),      QStringLiteral("FWWWWWWEEEEENNNNNC"),
        QStringLiteral("FWWWWWWNNNNNEEEEEC"), QStringLiteral("FWWWWWWEEEEENNNNNO"),
        QStringLiteral("FFWWWWWEEEEEC"),      QStringLiteral("FFWWWWWNNNNNC"),
        QStringLiteral("DDDDDDDDDDDDC"),      QStringLiteral("FFWWWWWEEEEENNNNNC"),
        QStringLiteral("FFWWWWWNNNNNEEEEEC"), QStringLiteral("FFWWWWWEEEEENNNNNO"),
        QStringLiteral("FFWWWWWNNNNNEEEEEO"), QStringLiteral("FWWWWWEEEEEC+NNNNN"),
    };
    return all;
}

void VQProcessBarcodeScales::setBarcodeScalesForm(const QString& form)
{
    auto& defaults = platform::UserDefaults::standard();
    if (form.isNull())
        defaults.remove(kFormKey);
    else
        defaults.set(kFormKey, form);
    defaults.synchronize();
}

QString VQProcessBarcodeScales::getBarcodeScalesForm()
{
    return platform::UserDefaults::standard().string(kFormKey);
}

bool VQProcessBarcodeScales::isSetBarcodeScalesForm()
{
    const QString form = getBarcodeScalesForm();
    if (form.isNull())
        return false;
    return form != VQInternationalControl::localizedText(scalesdetail::kNone);
}

std::optional<VQBarcodeScales> VQProcessBarcodeScales::processBarcodeScales(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    const QString form = getBarcodeScalesForm();
    if (form.isEmpty() || form == scalesdetail::kNone || form.size() != code.size())
        return std::nullopt;

    QString product, amount, weight, check, conversion, dCode;
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = code.at(i);
        switch (form.at(i).unicode()) {
        case u'F':
        case u'W':
            product += c;
            break;
        case u'E':
            amount += c;
            break;
        case u'N':
            weight += c;
            break;
        case u'C':
            check += c;
            break;
        case u'O':
            conversion += c;
            break;
        case u'D':
            dCode += c;
            break;
        default:
            break;
        }
    }
    if (product.size() > 2) {
        const QString prefix = VQUserConfigAssist::getFiveBarCodeScale(scalesdetail::kPrefixConfig);
        if (prefix == product.left(2))
            product.remove(0, 2);
    }

    VQBarcodeScales label;
    if (!product.isEmpty())
        label.barcode = product;
    label.amount = scalesdetail::scaled(amount, "0.01");
    label.weight = scalesdetail::scaled(weight, "0.001");
    if (!check.isEmpty())
        label.checkDigit = check;
    if (!conversion.isEmpty())
        label.conversionCheckDigit = conversion;
    if (!dCode.isEmpty())
        label.dCode = dCode;
    return label;
}
