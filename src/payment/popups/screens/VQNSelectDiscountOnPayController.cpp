#include "payment/popups/screens/VQNSelectDiscountOnPayController.h"

#include "foundation/screens/VQDrawLine.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/StyleClass.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vqnselectdiscountonpaycontroller_detail {

// The rates on offer, three to a row.
const char* const Rates[] = {"95", "90", "88", "85", "80", "75", "70", "60", "50"};

const char* const StyleSheet = R"(
#VQNSelectDiscountOnPayController { background: #ffffff; }
#infoLabel { color: #999999; font-size: 14px; }
*[styleClass~="VQFixedDiscountNormalButton"] { background: #ffffff; color: #333333; border: 1px solid #cccccc; border-radius: 4px; font-size: 18px; }
*[styleClass~="VQFixedDiscountSelectedButton"] { background: #fb3e3f; color: #ffffff; border: 1px solid #fb3e3f; border-radius: 4px; font-size: 18px; }
)";

} // namespace vqnselectdiscountonpaycontroller_detail

namespace fixeddiscount = vqnselectdiscountonpaycontroller_detail;

VQNSelectDiscountOnPayController::VQNSelectDiscountOnPayController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQNSelectDiscountOnPayController::~VQNSelectDiscountOnPayController() = default;

void VQNSelectDiscountOnPayController::loadView()
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("VQNSelectDiscountOnPayController"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QLatin1String(fixeddiscount::StyleSheet));
    root->resize(Width, Height);
    int i = 0;
    for (const char* rate : fixeddiscount::Rates) {
        auto* button = new QPushButton(QString::fromLatin1(rate), root);
        button->setObjectName(QStringLiteral("discountButton"));
        button->setGeometry(20 + (i % 3) * 105, 15 + (i / 3) * 55, 90, 45);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, button] { touchDiscountButton(button); });
        discountButtons.append(button);
        ++i;
    }
    infoLabel = new QLabel(root);
    infoLabel->setObjectName(QStringLiteral("infoLabel"));
    infoLabel->setGeometry(20, 15 + 3 * 55, Width - 40, 30);
    setView(root);
}

void VQNSelectDiscountOnPayController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    const QString current = currDiscount && !currDiscount->isNaN() ? currDiscount->stringValue() : QString();
    for (const auto& button : std::as_const(discountButtons)) {
        const bool inForce = !current.isNull() && button->text() == current;
        platform::ui::setStyleClass(button, inForce ? QStringLiteral("VQFixedDiscountSelectedButton")
                                                    : QStringLiteral("VQFixedDiscountNormalButton"));
    }
    VQDrawLine::drawLineToView(view(), VQDrawLineDirectionLeft | VQDrawLineDirectionBottom | VQDrawLineDirectionRight,
                               QColor(0xcc, 0xcc, 0xcc), 1);
    localization();
}

void VQNSelectDiscountOnPayController::localization()
{
    infoLabel->setText(VQInternationalControl::localizedText(QStringLiteral("可以使用键盘直接输入折扣")));
}

void VQNSelectDiscountOnPayController::touchDiscountButton(QPushButton* button)
{
    if (!button)
        return;
    // A copy: the host may remove the panel inside it.
    if (SelectBlock block = selectDiscountOnPayControllerBlock)
        block(button->text());
}
