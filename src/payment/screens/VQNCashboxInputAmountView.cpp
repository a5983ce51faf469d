#include "payment/screens/VQNCashboxInputAmountView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/StyleClass.h"
#include "ui/fields/VQTextField.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <utility>

namespace vqncashboxinputamountview_detail {

const bool registered = InterfaceFiles::registerView<VQNCashboxInputAmountView>(QStringLiteral("VQNCashboxInputAmountView"));

QString loc(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

} // namespace vqncashboxinputamountview_detail

namespace cashboxview = vqncashboxinputamountview_detail;

VQNCashboxInputAmountView::VQNCashboxInputAmountView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNCashboxInputAmountView"));
    resize(440, 540);
    auto* content = foundation::makeNamedChild<QWidget>(this, "contentView", QRect(0, 0, 440, 540));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#contentView { background: white; border-radius: 8px; }"));
    contentView = content;

    topView = foundation::makeNamedChild<QWidget>(content, "topView", QRect(0, 0, 440, 64));
    titleLabel = foundation::makeNamedChild<QLabel>(topView, "titleLabel", QRect(60, 12, 320, 40));
    titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = titleLabel->font();
    titleFont.setPixelSize(22);
    titleLabel->setFont(titleFont);
    closeButton = foundation::makeKeyButton(topView, "closeButton", QRect(384, 10, 44, 44), QStringLiteral("×"), 28);
    closeButton->setFlat(true);

    middleView = foundation::makeNamedChild<QWidget>(content, "middleView", QRect(0, 64, 440, 76));
    amountTextField = foundation::makeNamedChild<VQTextField>(middleView, "amountTextField", QRect(20, 10, 400, 56));
    amountTextField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fieldFont = amountTextField->font();
    fieldFont.setPixelSize(26);
    amountTextField->setFont(fieldFont);

    // Three columns of digits with the point, 0 and delete below, and ok
    // along the right edge.
    bottomView = foundation::makeNamedChild<QWidget>(content, "bottomView", QRect(0, 140, 440, 400));
    const char* captions[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0"};
    for (int i = 0; i < 11; ++i) {
        const QRect frame((i % 3) * 102 + 2, (i / 3) * 99 + 2, 98, 95);
        buttons.append(foundation::makeKeyButton(bottomView, "key", frame, QString::fromLatin1(captions[i]), 28));
    }
    delForSmallDigitalKeyboardButton = foundation::makeKeyButton(
        bottomView, "delForSmallDigitalKeyboardButton", QRect(2 * 102 + 2, 3 * 99 + 2, 98, 95), QStringLiteral("⌫"), 28);
    okButton = foundation::makeKeyButton(bottomView, "okButton", QRect(308, 2, 130, 392), QString(), 26);
}

VQNCashboxInputAmountView::~VQNCashboxInputAmountView() = default;

void VQNCashboxInputAmountView::awakeFromNib()
{
    processKeyboard();
    localizationString();
    buttonSizeToFit();
}

void VQNCashboxInputAmountView::processKeyboard()
{
    // An empty input view keeps an on-screen keyboard away: the popup has its own keys.
    auto* none = new QWidget;
    none->resize(0, 0);
    amountTextField->setInputView(none);
}

void VQNCashboxInputAmountView::localizationString()
{
    amountTextField->setPlaceholderText(cashboxview::loc("金额"));
    okButton->setText(cashboxview::loc("确定"));
}

void VQNCashboxInputAmountView::buttonSizeToFit()
{
    QFont font = okButton->font();
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(okButton->text()) > okButton->width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    okButton->setFont(font);
}

void VQNCashboxInputAmountView::initViewWithCloseBlock(CloseBlock close, OkBlock accept, std::int64_t type)
{
    closeBlock = std::move(close);
    okBlock = std::move(accept);
    inputAmountType = type;
    titleLabel->setText(type == 0 ? cashboxview::loc("请输入现金") : cashboxview::loc("请输入备用金"));
    initBind();
    amountTextField->becomeFirstResponder();
}

void VQNCashboxInputAmountView::initBind()
{
    if (bound_)
        return;
    bound_ = true;
    for (const auto& key : std::as_const(buttons)) {
        platform::ui::setStyleClass(key, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
        QPushButton* k = key;
        connect(k, &QPushButton::clicked, this, [this, k] { tapLetter(k); });
    }
    platform::ui::setStyleClass(okButton, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
    connect(delForSmallDigitalKeyboardButton, &QPushButton::clicked, this,
            [this] { delLetter(delForSmallDigitalKeyboardButton); });
    connect(okButton, &QPushButton::clicked, this, &VQNCashboxInputAmountView::ok);
    connect(closeButton, &QPushButton::clicked, this, &VQNCashboxInputAmountView::close);
}

void VQNCashboxInputAmountView::tapLetter(QAbstractButton* key)
{
    if (!key)
        return;
    changeTextFieldCharactersInRange(static_cast<int>(amountTextField->text().size()), 0, key->text());
}

void VQNCashboxInputAmountView::delLetter(QAbstractButton*)
{
    const QString text = amountTextField->text();
    if (text.isEmpty())
        return;
    changeTextFieldCharactersInRange(static_cast<int>(text.size()) - 1, 1, QStringLiteral(""));
}

void VQNCashboxInputAmountView::changeTextFieldCharactersInRange(int start, int length, const QString& replacement)
{
    // The field's own edit path: its delegate may refuse; an applied edit
    // reports the editing change like typed input.
    if (amountTextField->replaceCharactersInRange(start, length, replacement))
        amountTextField->becomeFirstResponder();
}

void VQNCashboxInputAmountView::close()
{
    if (closeBlock)
        closeBlock();
}

void VQNCashboxInputAmountView::ok()
{
    if (!okBlock)
        return;
    const platform::Decimal amount = platform::Decimal::fromString(amountTextField->text());
    if (amount.isNaN()) {
        platform::Prompts::shared().alert(
            {QString(), cashboxview::loc("数量错误，请重试"), {{cashboxview::loc("OK")}}}, nullptr);
        return;
    }
    // Copied: the showing screen removes the popup inside it.
    const OkBlock run = okBlock;
    run(amount);
}
