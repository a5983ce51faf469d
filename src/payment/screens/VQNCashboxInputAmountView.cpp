#include "payment/screens/VQNCashboxInputAmountView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"
#include "ui/fields/VQTextField.h"

#include <QAbstractButton>
#include <QFont>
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

    const foundation::PopupTitleBar bar = foundation::makePopupTitleBar(content);
    topView = bar.view;
    titleLabel = bar.title;
    closeButton = bar.close;

    middleView = foundation::makeNamedChild<QWidget>(content, "middleView", QRect(0, 64, 440, 76));
    amountTextField = foundation::makeNamedChild<VQTextField>(middleView, "amountTextField", QRect(20, 10, 400, 56));
    foundation::styleAmountField(amountTextField);

    // Three columns of digits with the point, 0 and delete below, and ok
    // along the right edge.
    bottomView = foundation::makeNamedChild<QWidget>(content, "bottomView", QRect(0, 140, 440, 400));
    const foundation::AmountKeyPad pad = foundation::makeAmountKeyPad(bottomView);
    buttons = pad.keys;
    delForSmallDigitalKeyboardButton = pad.deleteKey;
    okButton = pad.okKey;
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
    foundation::useOwnKeys(amountTextField);
}

void VQNCashboxInputAmountView::localizationString()
{
    amountTextField->setPlaceholderText(cashboxview::loc("金额"));
    okButton->setText(cashboxview::loc("确定"));
}

void VQNCashboxInputAmountView::buttonSizeToFit()
{
    foundation::fitTitleToWidth(okButton);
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
    foundation::bindAmountKeyPad(
        buttons, delForSmallDigitalKeyboardButton, okButton, this, [this](QPushButton* key) { tapLetter(key); },
        [this] { delLetter(delForSmallDigitalKeyboardButton); });
    connect(okButton, &QPushButton::clicked, this, &VQNCashboxInputAmountView::ok);
    connect(closeButton, &QPushButton::clicked, this, &VQNCashboxInputAmountView::close);
}

void VQNCashboxInputAmountView::tapLetter(QAbstractButton* key)
{
    foundation::typeKeyTitle(amountTextField, key);
}

void VQNCashboxInputAmountView::delLetter(QAbstractButton*)
{
    foundation::deleteLastCharacter(amountTextField);
}

void VQNCashboxInputAmountView::changeTextFieldCharactersInRange(int start, int length, const QString& replacement)
{
    foundation::replaceTypedCharacters(amountTextField, start, length, replacement);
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
