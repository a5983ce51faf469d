#include "payment/popups/screens/VQNCouponOnPayController.h"

#include "foundation/screens/VQDrawLine.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace vqncoupononpaycontroller_detail {

QLabel* label(QWidget* parent, const char* name, const QRect& frame)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(frame);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The date part of a cloud date text: before any fraction, at most ten characters.
QString datePart(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return (point >= 0 ? text.left(point) : text).left(10);
}

} // namespace vqncoupononpaycontroller_detail

VQNCouponOnPayController::VQNCouponOnPayController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQNCouponOnPayController::~VQNCouponOnPayController() = default;

void VQNCouponOnPayController::loadView()
{
    using vqncoupononpaycontroller_detail::label;
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("VQNCouponOnPayController"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QStringLiteral("#VQNCouponOnPayController { background: #ffffff; } QLabel { color: #333333; }"));
    root->resize(340, 240);
    nameTitleLabel = label(root, "nameTitleLabel", QRect(10, 10, 100, 24));
    nameLabel = label(root, "nameLabel", QRect(115, 10, 215, 24));
    companyTitleLabel = label(root, "companyTitleLabel", QRect(10, 40, 100, 24));
    companyLabel = label(root, "companyLabel", QRect(115, 40, 215, 24));
    validDateTitleLabel = label(root, "validDateTitleLabel", QRect(10, 70, 100, 24));
    validDateLabel = label(root, "validDateLabel", QRect(115, 70, 215, 24));
    ruleTitleLabel = label(root, "ruleTitleLabel", QRect(10, 100, 100, 24));
    ruleLabel = label(root, "ruleLabel", QRect(115, 100, 215, 130));
    setView(root);
}

void VQNCouponOnPayController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    VQDrawLine::drawLineToView(view(), VQDrawLineDirectionLeft | VQDrawLineDirectionBottom | VQDrawLineDirectionRight,
                               QColor(0xcc, 0xcc, 0xcc), 1);
    refreshData(promotionCoupon);
    localization();
}

void VQNCouponOnPayController::refreshData(const std::optional<QJsonObject>& record)
{
    if (!isViewLoaded())
        return;
    if (!record) {
        nameLabel->clear();
        companyLabel->clear();
        validDateLabel->clear();
        ruleLabel->clear();
        return;
    }
    using vqncoupononpaycontroller_detail::datePart;
    nameLabel->setText(record->value(QStringLiteral("name")).toString());
    companyLabel->clear();
    validDateLabel->setText(QStringLiteral("%1 -- %2").arg(datePart(record->value(QStringLiteral("startDate")).toString()),
                                                          datePart(record->value(QStringLiteral("endDate")).toString())));
    ruleLabel->setText(record->value(QStringLiteral("description")).toString());
}

void VQNCouponOnPayController::localization()
{
    nameTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("优惠券名称")));
    companyTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("发券单位")));
    validDateTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("有效日期")));
    ruleTitleLabel->setText(VQInternationalControl::localizedText(QStringLiteral("使用规则")));
}
