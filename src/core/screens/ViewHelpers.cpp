#include "core/screens/ViewHelpers.h"

#include "foundation/images/ColorHelpers.h"
#include "core/screens/EnlargedHitArea.h"
#include "core/screens/FontShrinker.h"
#include "core/screens/InterfaceFiles.h"
#include "core/screens/LayerBorder.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TextField.h"
#include "platform/uikit/ViewRemoval.h"
#include "platform/uikit/ViewTag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

namespace viewhelpers_detail {

constexpr char PlacementName[] = "ledrix_center_placement";
// The tag of the real-time blur view that popups place behind themselves.
constexpr int RealTimeBlurViewTag = 1024;

QList<QWidget*> subviews(const QWidget* view)
{
    QList<QWidget*> result;
    for (QObject* child : view->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !LayerBorder::isLayerBorder(widget))
            result.append(widget);
    }
    return result;
}

void removeAll(QWidget* view, QWidget* keep)
{
    for (QWidget* subview : subviews(view)) {
        if (!subviews(subview).isEmpty())
            removeAll(subview, keep);
        if (subview != keep)
            platform::ui::removeFromSuperview(subview);
    }
}

// Keeps a subview at a fixed size in the middle of its parent.
class CenterPlacement : public QObject {
public:
    CenterPlacement(QWidget* view, QWidget* subview, QSize size)
        : QObject(subview)
        , view_(view)
        , subview_(subview)
        , size_(size)
    {
        setObjectName(QLatin1String(PlacementName));
        view->installEventFilter(this);
        place();
    }

    void place()
    {
        if (!view_ || !subview_ || subview_->parentWidget() != view_)
            return;
        subview_->setGeometry((view_->width() - size_.width()) / 2, (view_->height() - size_.height()) / 2,
                              size_.width(), size_.height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_ && event->type() == QEvent::Resize)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> view_;
    QPointer<QWidget> subview_;
    QSize size_;
};

double buttonTextWidth(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    double width = button->contentsRect().width() - 2 * margin;
    if (!button->icon().isNull())
        width -= button->iconSize().width() + 4;
    return width;
}

double lineEditTextWidth(const QLineEdit* field)
{
    const QMargins margins = field->textMargins();
    // Frame and the field's own inner padding.
    return field->contentsRect().width() - margins.left() - margins.right() - 6;
}

class TextViewTint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ParentChange || type == QEvent::Polish)
            && (qobject_cast<QTextEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched))) {
            auto* view = static_cast<QWidget*>(watched);
            if (type == QEvent::Polish || view->parentWidget())
                foundation::applyTextViewTint(view);
        }
        return false;
    }
};

} // namespace viewhelpers_detail

namespace foundation {

int width(const QWidget* view)
{
    platform::assertMainThread();
    return view ? view->width() : 0;
}

int height(const QWidget* view)
{
    platform::assertMainThread();
    return view ? view->height() : 0;
}

void removeAllSubViews(QWidget* view)
{
    platform::assertMainThread();
    if (view)
        viewhelpers_detail::removeAll(view, nullptr);
}

void removeAllSubViewsExcludeView(QWidget* view, QWidget* keep)
{
    platform::assertMainThread();
    if (view)
        viewhelpers_detail::removeAll(view, keep);
}

void removeAllSubViewsWithClass(QWidget* view, const QMetaObject& viewClass)
{
    platform::assertMainThread();
    if (!view)
        return;
    for (QWidget* subview : viewhelpers_detail::subviews(view)) {
        if (subview->metaObject()->inherits(&viewClass))
            platform::ui::removeFromSuperview(subview);
    }
}

void modifyBorderWithColor(QWidget* view, const QColor& color, double width, double cornerRadius)
{
    platform::assertMainThread();
    LayerBorder::apply(view, color, width, cornerRadius);
}

void addSubViewInCenter(QWidget* view, QWidget* subview)
{
    platform::assertMainThread();
    if (!view || !subview)
        return;
    subview->setParent(view);
    subview->show();
    placeSubView(view, subview);
}

void placeSubView(QWidget* view, QWidget* subview)
{
    platform::assertMainThread();
    if (!view || !subview || subview->parentWidget() != view)
        return;
    if (QLayout* layout = view->layout())
        layout->removeWidget(subview);
    qDeleteAll(subview->findChildren<QObject*>(QLatin1String(viewhelpers_detail::PlacementName),
                                               Qt::FindDirectChildrenOnly));
    new viewhelpers_detail::CenterPlacement(view, subview, subview->size());
}

void removeView(QWidget* view, QWidget* popup)
{
    platform::assertMainThread();
    if (view) {
        if (QWidget* blur = platform::ui::viewWithTag(view, viewhelpers_detail::RealTimeBlurViewTag))
            platform::ui::removeFromSuperview(blur);
    }
    platform::ui::removeFromSuperview(popup);
}

void setEnlargeEdgeWithTop(QAbstractButton* button, double top, double right, double bottom, double left)
{
    platform::assertMainThread();
    EnlargedHitArea::setMargins(button, QMarginsF(left, top, right, bottom));
}

QRectF enlargedRect(const QAbstractButton* button)
{
    platform::assertMainThread();
    return EnlargedHitArea::enlargedRect(button);
}

void customAdjustsFontSizeToFitWidth(QAbstractButton* button)
{
    platform::assertMainThread();
    if (!button)
        return;
    QPointer<QAbstractButton> b(button);
    FontShrinker::attach(
        button, {0.3, 0}, [b] { return b ? b->text() : QString(); },
        [b] { return b ? viewhelpers_detail::buttonTextWidth(b) : 0.0; });
}

void customAdjustsFontSizeToFitWidth(QLabel* label)
{
    platform::assertMainThread();
    if (!label)
        return;
    QPointer<QLabel> l(label);
    FontShrinker::attach(
        label, {0.3, 0}, [l] { return l ? l->text() : QString(); },
        [l] { return l ? static_cast<double>(l->contentsRect().width() - 2 * l->margin() - l->indent()) : 0.0; });
}

void customAdjustsFontSizeToFitWidth(QLineEdit* field)
{
    platform::assertMainThread();
    if (!field)
        return;
    QPointer<QLineEdit> f(field);
    // The text shrinks down to 2 points; the placeholder, shown only while
    // the field is empty, down to 0.3 of the designed size.
    auto shrinker = FontShrinker::attach(
        field, {0, 2}, [f] { return f ? (f->text().isEmpty() ? f->placeholderText() : f->text()) : QString(); },
        [f] { return f ? viewhelpers_detail::lineEditTextWidth(f) : 0.0; });
    auto updateRule = [f, shrinker = QPointer<FontShrinker>(shrinker)] {
        if (!f || !shrinker)
            return;
        const bool placeholder = f->text().isEmpty();
        FontShrinker::attach(
            f, placeholder ? FontShrinker::Rule{0.3, 0} : FontShrinker::Rule{0, 2},
            [f] { return f ? (f->text().isEmpty() ? f->placeholderText() : f->text()) : QString(); },
            [f] { return f ? viewhelpers_detail::lineEditTextWidth(f) : 0.0; });
    };
    QObject::connect(field, &QLineEdit::textChanged, shrinker, updateRule);
    updateRule();
}

void customAdjustsFontSizeToFitWidthOfSegments(QWidget* segmentedControl)
{
    platform::assertMainThread();
    if (!segmentedControl)
        return;
    for (QWidget* segment : viewhelpers_detail::subviews(segmentedControl)) {
        for (QWidget* child : viewhelpers_detail::subviews(segment)) {
            if (auto* label = qobject_cast<QLabel*>(child))
                customAdjustsFontSizeToFitWidth(label);
        }
    }
}

void applyTextViewTint(QWidget* textView)
{
    platform::assertMainThread();
    if (!textView)
        return;
    const QColor tint = colorWithHexString(QStringLiteral("#7ab5ff"), 1);
    QPalette palette = textView->palette();
    if (palette.color(QPalette::Highlight) == tint)
        return;
    palette.setColor(QPalette::Highlight, tint);
    textView->setPalette(palette);
}

void installControlConveniences()
{
    platform::assertMainThread();
    // One per application object.
    static QPointer<QObject> tint;
    if (tint || !QCoreApplication::instance())
        return;
    tint = new viewhelpers_detail::TextViewTint;
    tint->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tint);
}

QObject* loadViewNamed(const QString& name)
{
    platform::assertMainThread();
    if (name.isEmpty())
        return nullptr;
    return InterfaceFiles::loadFirstOfClass(name, name.toLatin1().constData());
}

QPushButton* makeKeyButton(QWidget* parent, const char* name, const QRect& frame, const QString& title, int pixelSize)
{
    auto* button = makeNamedChild<QPushButton>(parent, name, frame);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(title);
    if (pixelSize > 0) {
        QFont font = button->font();
        font.setPixelSize(pixelSize);
        button->setFont(font);
    }
    return button;
}

AmountKeyPad makeAmountKeyPad(QWidget* pad)
{
    AmountKeyPad made;
    const char* captions[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0"};
    for (int i = 0; i < 11; ++i) {
        const QRect frame((i % 3) * 102 + 2, (i / 3) * 99 + 2, 98, 95);
        made.keys.append(makeKeyButton(pad, "key", frame, QString::fromLatin1(captions[i]), 28));
    }
    made.deleteKey = makeKeyButton(pad, "delForSmallDigitalKeyboardButton", QRect(2 * 102 + 2, 3 * 99 + 2, 98, 95),
                                   QStringLiteral("⌫"), 28);
    made.okKey = makeKeyButton(pad, "okButton", QRect(308, 2, 130, 392), QString(), 26);
    return made;
}

PopupTitleBar makePopupTitleBar(QWidget* content)
{
    PopupTitleBar bar;
    bar.view = makeNamedChild<QWidget>(content, "topView", QRect(0, 0, content->width(), 64));
    bar.title = makeNamedChild<QLabel>(bar.view, "titleLabel", QRect(60, 12, content->width() - 120, 40));
    bar.title->setAlignment(Qt::AlignCenter);
    QFont titleFont = bar.title->font();
    titleFont.setPixelSize(22);
    bar.title->setFont(titleFont);
    bar.close = makeKeyButton(bar.view, "closeButton", QRect(content->width() - 56, 10, 44, 44), QStringLiteral("×"), 28);
    bar.close->setFlat(true);
    return bar;
}

void styleAmountField(QLineEdit* field)
{
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = field->font();
    font.setPixelSize(26);
    field->setFont(font);
}

void bindAmountKeyPad(const QList<QPointer<QPushButton>>& keys, QPushButton* deleteKey, QPushButton* okKey,
                      QObject* context, const std::function<void(QPushButton*)>& tapKey,
                      const std::function<void()>& onDelete)
{
    const QString style = QStringLiteral("VQNDigitalKeyboardNormalLightColorButton");
    for (const auto& key : keys) {
        platform::ui::setStyleClass(key, style);
        QPushButton* k = key;
        QObject::connect(k, &QPushButton::clicked, context, [tapKey, k] { tapKey(k); });
    }
    platform::ui::setStyleClass(okKey, style);
    QObject::connect(deleteKey, &QPushButton::clicked, context, [onDelete] { onDelete(); });
}

void typeKeyTitle(platform::ui::TextField* field, const QAbstractButton* key)
{
    if (!field || !key)
        return;
    replaceTypedCharacters(field, static_cast<int>(field->text().size()), 0, key->text());
}

void deleteLastCharacter(platform::ui::TextField* field)
{
    if (!field || field->text().isEmpty())
        return;
    replaceTypedCharacters(field, static_cast<int>(field->text().size()) - 1, 1, QStringLiteral(""));
}

void replaceTypedCharacters(platform::ui::TextField* field, int start, int length, const QString& replacement)
{
    if (field && field->replaceCharactersInRange(start, length, replacement))
        field->becomeFirstResponder();
}

void useOwnKeys(platform::ui::TextField* field)
{
    auto* none = new QWidget;
    none->resize(0, 0);
    field->setInputView(none);
}

void fitTitleToWidth(QPushButton* button)
{
    QFont font = button->font();
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

} // namespace foundation
