#include "ui/keypads/VQNSmallDigitalKeyboardView.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "foundation/images/VQImageHelper.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/screens/VQDrawLine.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/Popover.h"
#include "platform/uikit/TextField.h"
#include "ui/fields/TextFieldMoney.h"
#include "ui/keypads/KeypadTyping.h"
#include "ui/keypads/VQNSmallDigitalKeyboardViewDelegate.h"

#include <QEvent>
#include <QMouseEvent>

namespace vqnsmalldigitalkeyboardview_detail {

const bool registered = InterfaceFiles::registerView<VQNSmallDigitalKeyboardView>(QStringLiteral("VQNSmallDigitalKeyboardView"));

constexpr int KeyWidth = 100;
constexpr int KeyHeight = 60;
// The row under the digits (plain) and the column beside them (negative).
constexpr int OkRowHeight = 60;
constexpr int NegativeColumnWidth = 80;
constexpr int NegativeColumnTop = 10;
const QColor PanelColor(QStringLiteral("#ffffff"));
const QColor LineColor(0, 0, 0, 26);

const char* const StyleSheet = R"(
#contentView { background: #ffffff; }
QPushButton[styleClass~="VQNDigitalKeyboardNormalLightColorButton"] {
    background: #ffffff; color: #333333;
    border: none; border-right: 1px solid #e0e0e0; border-bottom: 1px solid #e0e0e0; border-radius: 0;
}
QPushButton[styleClass~="VQNDigitalKeyboardNormalLightColorButton"]:pressed { background: #e6e6e6; }
QPushButton[styleClass~="VQNDigitalKeyboardNormalLightColorButton"]:disabled { color: #bbbbbb; }
)";

// The keys made in code: white title on "999999".
const char* const CodeKeyStyle =
    "QPushButton { background: #999999; color: #ffffff; border: none; border-radius: 0; padding: 0; }"
    "QPushButton:pressed { background: #808080; }";

// The arrow picture of the application's images, else one drawn in the panel's colour.
QPixmap arrowImage(const QString& name, platform::ui::PopoverArrowDirection direction)
{
    const QImage image = VQImageHelper::loadImage(name);
    if (!image.isNull())
        return QPixmap::fromImage(image);
    return platform::ui::popoverArrowImage(
        direction,
        QSizeF(VQNSmallDigitalKeyboardView::ArrowWidth, VQNSmallDigitalKeyboardView::ArrowHeight), PanelColor);
}

} // namespace vqnsmalldigitalkeyboardview_detail

VQNSmallDigitalKeyboardView::VQNSmallDigitalKeyboardView(QWidget* parent)
    : QWidget(parent)
{
    platform::assertMainThread();
    using namespace vqnsmalldigitalkeyboardview_detail;
    // What the interface file lays out: the digit panel with room for the arrow.
    setObjectName(QStringLiteral("VQNSmallDigitalKeyboardView"));
    setStyleSheet(QLatin1String(StyleSheet));
    resize(DigitAreaWidth, DigitAreaHeight + ArrowHeight);

    contentView_ = new QWidget(this);
    contentView_->setObjectName(QStringLiteral("contentView"));
    contentView_->setAttribute(Qt::WA_StyledBackground);
    contentView_->setGeometry(0, 0, DigitAreaWidth, DigitAreaHeight);

    const QStringList titles = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                QStringLiteral("."), QStringLiteral("0"), QStringLiteral("⌫")};
    const QStringList names = {QStringLiteral("d1Button"), QStringLiteral("d2Button"),   QStringLiteral("d3Button"),
                               QStringLiteral("d4Button"), QStringLiteral("d5Button"),   QStringLiteral("d6Button"),
                               QStringLiteral("d7Button"), QStringLiteral("d8Button"),   QStringLiteral("d9Button"),
                               QStringLiteral("dDotButton"), QStringLiteral("d0Button"), QStringLiteral("delButton")};
    QList<QPushButton*> keys;
    for (int i = 0; i < titles.size(); ++i) {
        auto* key = new QPushButton(titles[i], contentView_);
        key->setObjectName(names[i]);
        key->setGeometry((i % 3) * KeyWidth, (i / 3) * KeyHeight, KeyWidth, KeyHeight);
        key->setFocusPolicy(Qt::NoFocus);
        QFont font = key->font();
        font.setPixelSize(28);
        key->setFont(font);
        keys.append(key);
    }
    d1Button_ = keys[0];
    d2Button_ = keys[1];
    d3Button_ = keys[2];
    d4Button_ = keys[3];
    d5Button_ = keys[4];
    d6Button_ = keys[5];
    d7Button_ = keys[6];
    d8Button_ = keys[7];
    d9Button_ = keys[8];
    dDotButton_ = keys[9];
    d0Button_ = keys[10];
    delButton_ = keys[11];
    buttons_ = {d1Button_, d2Button_, d3Button_, d4Button_, d5Button_,
                d6Button_, d7Button_, d8Button_, d9Button_, d0Button_, dDotButton_};
}

VQNSmallDigitalKeyboardView::~VQNSmallDigitalKeyboardView()
{
    // The field keeps a plain pointer to its delegate.
    if (textField_ && textField_->delegate() == this)
        textField_->setDelegate(nullptr);
}

void VQNSmallDigitalKeyboardView::awakeFromNib()
{
    platform::assertMainThread();
    isUserEnabled_ = true;
    localizationString();
    initBind();
}

void VQNSmallDigitalKeyboardView::localizationString()
{
    if (okButton_)
        okButton_->setText(VQInternationalControl::localizedText(QStringLiteral("确定")));
}

void VQNSmallDigitalKeyboardView::initBind()
{
    for (QPushButton* key : std::as_const(buttons_)) {
        platform::ui::setStyleClass(key, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
        connect(key, &QPushButton::clicked, this, [this, key] { tapLetter(key); });
    }
    platform::ui::setStyleClass(delButton_, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
    connect(delButton_, &QPushButton::clicked, this, [this] { delLetter(delButton_); });
}

QPushButton* VQNSmallDigitalKeyboardView::makeCodeKey(QWidget* parent, const QString& title, const QRect& frame)
{
    auto* key = new QPushButton(VQInternationalControl::localizedText(title), parent);
    key->setGeometry(frame);
    key->setFocusPolicy(Qt::NoFocus);
    key->setStyleSheet(QLatin1String(vqnsmalldigitalkeyboardview_detail::CodeKeyStyle));
    QFont font = key->font();
    font.setPixelSize(30);
    key->setFont(font);
    key->show();
    return key;
}

void VQNSmallDigitalKeyboardView::addOKButton()
{
    platform::assertMainThread();
    using namespace vqnsmalldigitalkeyboardview_detail;
    if (okButton_)
        return;
    if (!isNegative_) {
        commandView_ = new QWidget(this);
        commandView_->setGeometry(0, DigitAreaHeight, DigitAreaWidth, OkRowHeight);
        okButton_ = makeCodeKey(commandView_, QStringLiteral("确定"), QRect(0, 0, DigitAreaWidth, OkRowHeight));
        okButton_->setObjectName(QStringLiteral("okButton"));
        resize(width(), height() + OkRowHeight);
        VQDrawLine::drawLineToView(commandView_, VQDrawLineDirectionTop, LineColor, 1);
    } else {
        commandView_ = new QWidget(this);
        commandView_->setGeometry(DigitAreaWidth, NegativeColumnTop, NegativeColumnWidth, DigitAreaHeight);
        negativeButton_ = makeCodeKey(commandView_, QStringLiteral("-"), QRect(0, 0, NegativeColumnWidth, 60));
        negativeButton_->setObjectName(QStringLiteral("negativeButton"));
        okButton_ = makeCodeKey(commandView_, QStringLiteral("确定"), QRect(0, 60, NegativeColumnWidth, 180));
        okButton_->setObjectName(QStringLiteral("okButton"));
        auto* separator = new QWidget(commandView_);
        separator->setGeometry(0, 60, NegativeColumnWidth, 1);
        separator->setAutoFillBackground(true);
        QPalette palette = separator->palette();
        palette.setColor(QPalette::Window, LineColor);
        separator->setPalette(palette);
        resize(width() + NegativeColumnWidth, height());
        VQDrawLine::drawLineToView(okButton_, VQDrawLineDirectionLeft, LineColor, 1);
        VQDrawLine::drawLineToView(negativeButton_, VQDrawLineDirectionLeft, LineColor, 1);
        // The sign flips as soon as the key goes down.
        connect(negativeButton_, &QPushButton::pressed, this, [this] { tapNegative(); });
    }
    commandView_->show();
    connect(okButton_, &QPushButton::clicked, this, [this] { tapOK(); });
    placeCommandView();
}

void VQNSmallDigitalKeyboardView::placeCommandView()
{
    using namespace vqnsmalldigitalkeyboardview_detail;
    if (!commandView_ || !contentView_)
        return;
    const QRect content = contentView_->geometry();
    if (isNegative_)
        commandView_->move(content.right() + 1, content.top() + NegativeColumnTop);
    else
        commandView_->move(content.left(), content.bottom() + 1);
}

void VQNSmallDigitalKeyboardView::disableDotButton()
{
    platform::assertMainThread();
    dDotButton_->setEnabled(false);
}

void VQNSmallDigitalKeyboardView::addSmallDigitalKeyboardView(platform::ui::TextField* textField, QWidget* onView,
                                                              const QPointF& center, qint64 arrowDirection,
                                                              qreal arrowXPos)
{
    platform::assertMainThread();
    using namespace vqnsmalldigitalkeyboardview_detail;
    if (textField_) {
        textField_->setInputView(new QWidget);
        // A field left behind must not call a keypad that serves another one
        // (and may be gone before the field).
        if (textField_ != textField && textField_->delegate() == this)
            textField_->setDelegate(nullptr);
    }
    textField_ = textField;
    if (textField)
        textField->setDelegate(this);
    keyboardViewCenter_ = center;
    onView_ = onView;

    delete arrowImageView_.data();
    const bool up = arrowDirection == ArrowUp;
    const QPixmap upward = arrowImage(QStringLiteral("n_upward_arrow.png"), platform::ui::PopoverArrowDirection::Up);
    arrowImageView_ = new platform::ui::ImageView(
        up ? upward : arrowImage(QStringLiteral("n_downward_arrow.png"), platform::ui::PopoverArrowDirection::Down),
        this);
    arrowImageView_->setObjectName(QStringLiteral("arrowImageView"));
    const QSizeF arrowSize = upward.deviceIndependentSize();
    arrowImageView_->resize(arrowSize.toSize());
    arrowImageView_->show();

    const qreal h = arrowSize.height();
    const qreal c = contentView_->height();
    // Only the plain variant has its OK row under the digits.
    const qreal rowBelow = okButton_ && !isNegative_ ? okButton_->height() : 0;
    const qreal arrowCenterY = up ? h / 2 : c + h / 2 + rowBelow;
    const qreal contentCenterY = up ? c / 2 + h : c / 2;
    arrowImageView_->move(QPointF(arrowXPos - arrowSize.width() / 2, arrowCenterY - h / 2).toPoint());
    contentView_->move(contentView_->x(), qRound(contentCenterY - c / 2));
    placeCommandView();
}

void VQNSmallDigitalKeyboardView::addSmallDigitalKeyboardView(platform::ui::TextField* textField, QWidget* onView,
                                                              qint64 arrowDirection)
{
    platform::assertMainThread();
    if (!textField || !onView)
        return;
    const auto direction = arrowDirection == ArrowUp ? platform::ui::PopoverArrowDirection::Up
                                                     : platform::ui::PopoverArrowDirection::Down;
    const QRectF anchor = platform::ui::anchorRectInView(textField, QRectF(textField->rect()), onView);
    const platform::ui::PopoverPlacement placement =
        platform::ui::placePopover(QSizeF(size()), anchor, direction, QRectF(onView->rect()), 8, ArrowWidth / 2.0);
    addSmallDigitalKeyboardView(textField, onView, placement.center, arrowDirection, placement.arrowOffset);
}

void VQNSmallDigitalKeyboardView::dismiss()
{
    platform::assertMainThread();
    if (textField_)
        textField_->resignFirstResponder();
}

void VQNSmallDigitalKeyboardView::tapLetter(QAbstractButton* button)
{
    platform::assertMainThread();
    ui::typeKeyIntoField(textField_, button);
}

void VQNSmallDigitalKeyboardView::delLetter(QAbstractButton*)
{
    platform::assertMainThread();
    ui::deleteLastCharacterOfField(textField_);
}

void VQNSmallDigitalKeyboardView::changeTextFieldCharactersInRange(int start, int length, const QString& replacement)
{
    platform::assertMainThread();
    ui::changeCharactersOfField(textField_, start, length, replacement);
}

void VQNSmallDigitalKeyboardView::tapCoverView()
{
    platform::assertMainThread();
    if (textField_)
        textField_->resignFirstResponder();
}

void VQNSmallDigitalKeyboardView::tapOK()
{
    // Ending the edit hides the keypad before the owner hears of OK.
    if (textField_)
        textField_->resignFirstResponder();
    if (delegate_)
        delegate_->okOnSmallDigitalKeyboardView();
}

void VQNSmallDigitalKeyboardView::tapNegative()
{
    if (!textField_)
        return;
    const QString sign = VQCurrentLocaleControl::getMoneySign();
    const QString text = textField_->text();
    const platform::Decimal amount = ui::getRightAmount(text);
    const QString newText = text.contains(QLatin1Char('-'))
                                ? QString(sign + foundation::currencyString(foundation::absoluteValue(amount)))
                                : QString(sign + QLatin1Char('-') + foundation::currencyString(amount));
    textField_->setText(newText);
}

void VQNSmallDigitalKeyboardView::textFieldDidBeginEditing(platform::ui::TextField*)
{
    platform::assertMainThread();
    if (!isUserEnabled_ || !onView_)
        return;
    if (coverViewOnView_) {
        if (coverViewOnView_->parentWidget() != onView_)
            coverViewOnView_->setParent(onView_);
        coverViewOnView_->show();
        coverViewOnView_->raise();
    }
    if (parentWidget() != onView_)
        setParent(onView_);
    move((keyboardViewCenter_ - QPointF(width() / 2.0, height() / 2.0)).toPoint());
    show();
    raise();
}

void VQNSmallDigitalKeyboardView::textFieldDidEndEditing(platform::ui::TextField* textField)
{
    platform::assertMainThread();
    if (textField && textField->text().isEmpty())
        textField->setText(QStringLiteral("0"));
    if (coverViewOnView_)
        coverViewOnView_->hide();
    hide();
}

bool VQNSmallDigitalKeyboardView::shouldChangeCharactersInRange(platform::ui::TextField* textField, int start,
                                                                int length, const QString& replacement)
{
    platform::assertMainThread();
    return delegate_ ? delegate_->textField(textField, start, length, replacement) : true;
}

bool VQNSmallDigitalKeyboardView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == coverViewOnView_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && coverViewOnView_->rect().contains(mouse->position().toPoint())) {
            tapCoverView();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VQNSmallDigitalKeyboardView::setCoverViewOnView(QWidget* coverView)
{
    platform::assertMainThread();
    if (coverViewOnView_)
        coverViewOnView_->removeEventFilter(this);
    coverViewOnView_ = coverView;
    if (coverView)
        coverView->installEventFilter(this);
}

bool VQNSmallDigitalKeyboardView::isNegative() const { return isNegative_; }
void VQNSmallDigitalKeyboardView::setIsNegative(bool negative) { isNegative_ = negative; }
bool VQNSmallDigitalKeyboardView::isUserEnabled() const { return isUserEnabled_; }
void VQNSmallDigitalKeyboardView::setIsUserEnabled(bool enabled) { isUserEnabled_ = enabled; }
VQNSmallDigitalKeyboardViewDelegate* VQNSmallDigitalKeyboardView::delegate() const { return delegate_; }
void VQNSmallDigitalKeyboardView::setDelegate(VQNSmallDigitalKeyboardViewDelegate* delegate) { delegate_ = delegate; }
platform::ui::TextField* VQNSmallDigitalKeyboardView::textField() const { return textField_; }
QWidget* VQNSmallDigitalKeyboardView::onView() const { return onView_; }
QWidget* VQNSmallDigitalKeyboardView::coverViewOnView() const { return coverViewOnView_; }
QPointF VQNSmallDigitalKeyboardView::keyboardViewCenter() const { return keyboardViewCenter_; }
QWidget* VQNSmallDigitalKeyboardView::contentView() const { return contentView_; }
platform::ui::ImageView* VQNSmallDigitalKeyboardView::arrowImageView() const { return arrowImageView_; }
QPushButton* VQNSmallDigitalKeyboardView::d0Button() const { return d0Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d1Button() const { return d1Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d2Button() const { return d2Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d3Button() const { return d3Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d4Button() const { return d4Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d5Button() const { return d5Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d6Button() const { return d6Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d7Button() const { return d7Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d8Button() const { return d8Button_; }
QPushButton* VQNSmallDigitalKeyboardView::d9Button() const { return d9Button_; }
QPushButton* VQNSmallDigitalKeyboardView::dDotButton() const { return dDotButton_; }
QPushButton* VQNSmallDigitalKeyboardView::delButton() const { return delButton_; }
QPushButton* VQNSmallDigitalKeyboardView::okButton() const { return okButton_; }
QPushButton* VQNSmallDigitalKeyboardView::negativeButton() const { return negativeButton_; }
QList<QPushButton*> VQNSmallDigitalKeyboardView::buttons() const { return buttons_; }
