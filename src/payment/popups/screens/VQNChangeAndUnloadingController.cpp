#include "payment/popups/screens/VQNChangeAndUnloadingController.h"

#include "core/options/VQUserConfigAssist.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"
#include "ui/fields/VQTextField.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <utility>

namespace vqnchangeandunloadingcontroller_detail {

QString loc(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

void alert(const char* message)
{
    platform::Prompts::shared().alert({QString(), loc(message), {{loc("OK")}}}, nullptr);
}

// Money text: at most two decimals, no trailing zeros.
QString money(double value)
{
    return VQDecimalPlaceControl::stringFromDouble(value, 2);
}

const char* const StyleSheet = R"(
#contentView { background: white; border-radius: 8px; }
#segmentedControlView { background: #cccccc; }
#segment { background: #ffffff; color: #666666; font-size: 20px; border: none; border-radius: 0; }
#segment:checked { background: #999999; color: #ffffff; }
)";

} // namespace vqnchangeandunloadingcontroller_detail

namespace unloading = vqnchangeandunloadingcontroller_detail;

VQNChangeAndUnloadingController::VQNChangeAndUnloadingController(QObject* parent)
    : VQViewController(parent)
{
    platform::assertMainThread();
}

VQNChangeAndUnloadingController::~VQNChangeAndUnloadingController() = default;

void VQNChangeAndUnloadingController::initViewWithCloseBlock(CloseBlock closeBlock, OkBlock accept,
                                                             const platform::Decimal& total)
{
    cancelBlock = std::move(closeBlock);
    okBlock = std::move(accept);
    totalChange = total;
}

void VQNChangeAndUnloadingController::loadView()
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("VQNChangeAndUnloadingController"));
    root->setStyleSheet(QLatin1String(unloading::StyleSheet));
    root->resize(Width, Height);
    contentView = foundation::makeNamedChild<QWidget>(root, "contentView", QRect(0, 0, Width, Height));
    contentView->setAttribute(Qt::WA_StyledBackground);

    const foundation::PopupTitleBar bar = foundation::makePopupTitleBar(contentView);
    topView = bar.view;
    titleLabel = bar.title;
    closeButton = bar.close;

    middleView = foundation::makeNamedChild<QWidget>(contentView, "middleView", QRect(0, 64, Width, 136));
    segmentedControlView =
        foundation::makeNamedChild<QWidget>(middleView, "segmentedControlView", QRect(20, 6, 400, 51));
    segmentedControlView->setAttribute(Qt::WA_StyledBackground);
    amountTextField = foundation::makeNamedChild<VQTextField>(middleView, "amountTextField", QRect(20, 66, 400, 56));
    foundation::styleAmountField(amountTextField);

    bottomView = foundation::makeNamedChild<QWidget>(contentView, "bottomView", QRect(0, 200, Width, 400));
    const foundation::AmountKeyPad pad = foundation::makeAmountKeyPad(bottomView);
    buttons = pad.keys;
    delForSmallDigitalKeyboardButton = pad.deleteKey;
    okButton = pad.okKey;
    setView(root);
}

void VQNChangeAndUnloadingController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    initUI();
    localizationString();
    initBind();
}

void VQNChangeAndUnloadingController::initUI()
{
    buttonSizeToFit();
    processKeyboard();
    initSegmentedControl();
}

void VQNChangeAndUnloadingController::buttonSizeToFit()
{
    foundation::fitTitleToWidth(okButton);
}

void VQNChangeAndUnloadingController::processKeyboard()
{
    foundation::useOwnKeys(amountTextField);
}

void VQNChangeAndUnloadingController::initSegmentedControl()
{
    auto* group = new QButtonGroup(segmentedControlView);
    group->setExclusive(true);
    const int w = segmentedControlView->width();
    const int h = segmentedControlView->height() - 1;
    const char* items[] = {"全部", "存零"};
    for (int i = 0; i < 2; ++i) {
        auto* segment = new QPushButton(unloading::loc(items[i]), segmentedControlView);
        segment->setObjectName(QStringLiteral("segment"));
        segment->setCheckable(true);
        segment->setFocusPolicy(Qt::NoFocus);
        segment->setGeometry(i * (w / 2), 1, w / 2, h);
        group->addButton(segment, i);
    }
    segmentedControl = group;
    connect(group, &QButtonGroup::idClicked, this, [this](int index) { setSelectedSegmentIndex(index); });
    // Filled at once from the store's choice: "1" all of it, else the small coins.
    setSelectedSegmentIndex(VQUserConfigAssist::isAllChangeAndUnloading() ? 0 : 1);
}

void VQNChangeAndUnloadingController::setSelectedSegmentIndex(int index)
{
    if (QAbstractButton* segment = segmentedControl->button(index))
        segment->setChecked(true);
    if (index == 0)
        whole();
    else
        storeChange();
}

int VQNChangeAndUnloadingController::selectedSegmentIndex() const
{
    return segmentedControl ? segmentedControl->checkedId() : -1;
}

void VQNChangeAndUnloadingController::localizationString()
{
    titleLabel->setText(unloading::loc("零钱转存"));
    amountTextField->setPlaceholderText(unloading::loc("请输入要转存的零钱"));
    // The amount's font shrinks to fit the field's width.
    connect(amountTextField, &QLineEdit::textChanged, this, [this](const QString& text) {
        QFont font = amountTextField->font();
        font.setPixelSize(26);
        while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(text) > amountTextField->width() - 12)
            font.setPixelSize(font.pixelSize() - 1);
        amountTextField->setFont(font);
    });
    okButton->setText(unloading::loc("确定"));
    buttonSizeToFit();
}

void VQNChangeAndUnloadingController::initBind()
{
    foundation::bindAmountKeyPad(
        buttons, delForSmallDigitalKeyboardButton, okButton, this, [this](QPushButton* key) { tapLetter(key); },
        [this] { delLetter(delForSmallDigitalKeyboardButton); });
    connect(okButton, &QPushButton::clicked, this, &VQNChangeAndUnloadingController::ok);
    connect(closeButton, &QPushButton::clicked, this, &VQNChangeAndUnloadingController::close);
}

void VQNChangeAndUnloadingController::whole()
{
    amountTextField->setText(unloading::money(totalChange.doubleValue()));
    change = totalChange;
}

void VQNChangeAndUnloadingController::storeChange()
{
    const double total = totalChange.doubleValue();
    const double coins = total - std::trunc(total);
    amountTextField->setText(unloading::money(coins));
    char text[64];
    std::snprintf(text, sizeof text, "%lf", coins);
    change = platform::Decimal::fromString(std::string_view(text));
}

void VQNChangeAndUnloadingController::tapLetter(QAbstractButton* key)
{
    foundation::typeKeyTitle(amountTextField, key);
}

void VQNChangeAndUnloadingController::delLetter(QAbstractButton*)
{
    foundation::deleteLastCharacter(amountTextField);
}

void VQNChangeAndUnloadingController::changeTextFieldCharactersInRange(int start, int length,
                                                                       const QString& replacement)
{
    foundation::replaceTypedCharacters(amountTextField, start, length, replacement);
}

void VQNChangeAndUnloadingController::ok()
{
    if (!okBlock)
        return;
    const platform::Decimal amount = platform::Decimal::fromString(amountTextField->text());
    if (amount.isNaN()) {
        unloading::alert("数量错误，请重试");
        return;
    }
    if (amount.isNegative() || amount.compare(totalChange) > 0) {
        unloading::alert("转存零钱不能小于0或者不能大于找零，请重试");
        return;
    }
    change = amount;
    // A copy: the pay screen removes the popup inside it.
    const OkBlock run = okBlock;
    run(amount);
}

void VQNChangeAndUnloadingController::close()
{
    if (const CloseBlock run = cancelBlock)
        run();
}
