#include "ui/pickers/MHDatePicker.h"

#include "platform/dispatch/Clock.h"
#include "platform/uikit/DatePicker.h"
#include "platform/uikit/ViewAnimation.h"
#include "platform/uikit/Window.h"
#include "ui/pickers/MHSelectPickerView.h"

#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// A button that is only a black veil of the given opacity.
class DimmingButton : public QPushButton {
public:
    explicit DimmingButton(QWidget* parent)
        : QPushButton(parent)
    {
        setFlat(true);
        setFocusPolicy(Qt::NoFocus);
    }
    qreal alpha = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor veil(Qt::black);
        veil.setAlphaF(float(alpha));
        painter.fillRect(rect(), veil);
    }
};

} // namespace

MHDatePicker::MHDatePicker(qreal width, qreal height)
    : placeViewWidth(width)
    , placeViewHeight(height)
{
    resize(int(width), int(height));
    // The popup covers the key window so that the veil takes every tap
    // outside the sheet; without a window it stands alone at the given size.
    if (auto* window = platform::ui::Window::keyWindow())
        window->addOverlayView(this, true);

    auto* dim = new DimmingButton(this);
    bgButton = dim;
    dim->setGeometry(rect());
    connect(dim, &QPushButton::clicked, this, [this] { dismissDatePicker(); });

    pickerView = new MHSelectPickerView(0.5, this);
    connect(pickerView->cancleBtn, &QPushButton::clicked, this, [this] { dismissDatePicker(); });
    connect(pickerView->confirmBtn, &QPushButton::clicked, this, [this] { confirmBtnClick(pickerView->confirmBtn); });
    platform::ui::DatePicker* wheel = pickerView->datePicker;
    wheel->addTarget(platform::ui::ControlEvent::ValueChanged, [this, wheel] { datePickerValueChange(wheel); }, this);

    selectDate = platform::Clock::now();
    wheel->setMinimumDate(selectDate);
    wheel->setDate(selectDate);
    wheel->setDatePickerMode(platform::ui::DatePickerMode::DateAndTime);
    wheel->setLocale(QLocale(QLocale::Chinese));

    layoutSheet();
    show();
    raise();
    pushDatePicker();
}

MHDatePicker::~MHDatePicker() = default;

void MHDatePicker::setDatePickerMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    pickerView->datePicker->setDatePickerMode(platform::ui::DatePickerMode(mode));
}

void MHDatePicker::setIsBeforeTime(bool isBeforeTime)
{
    pickerView->datePicker->setMinimumDate(isBeforeTime ? QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)
                                                        : platform::Clock::now());
}

void MHDatePicker::setMinSelectDate(const QDateTime& date)
{
    if (date.isValid())
        pickerView->datePicker->setMinimumDate(date);
}

void MHDatePicker::setMaxSelectDate(const QDateTime& date)
{
    if (date.isValid())
        pickerView->datePicker->setMaximumDate(date);
}

void MHDatePicker::setSelectDate(const QDateTime& date)
{
    selectDate = date.isValid() ? date : QDateTime();
    if (date.isValid())
        pickerView->datePicker->setDate(date);
}

void MHDatePicker::setCalendar(const QString& identifier)
{
    pickerView->datePicker->setCalendar(identifier);
}

void MHDatePicker::didFinishSelectedDate(std::function<void(const QDateTime&)> block)
{
    selectBlock = std::move(block);
}

void MHDatePicker::setCancelBlock(std::function<void()> block)
{
    cancelBlock = std::move(block);
}

qreal MHDatePicker::bgAlpha() const
{
    return static_cast<DimmingButton*>(bgButton.data())->alpha;
}

void MHDatePicker::setShown(double progress)
{
    shown_ = progress;
    auto* dim = static_cast<DimmingButton*>(bgButton.data());
    dim->alpha = DimmedAlpha * progress;
    dim->update();
    layoutSheet();
}

void MHDatePicker::layoutSheet()
{
    if (!pickerView)
        return;
    const int top = height() - int(SheetHeight * shown_ + 0.5);
    pickerView->setGeometry(0, top, width(), SheetHeight);
}

void MHDatePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (bgButton)
        bgButton->setGeometry(rect());
    layoutSheet();
}

void MHDatePicker::pushDatePicker()
{
    animation_ = platform::ui::ViewAnimation::animate(this, AnimationSeconds, [this](double t) { setShown(t); });
}

void MHDatePicker::dismissDatePicker()
{
    // One close only: a second tap while the sheet slides away changes nothing.
    if (closing_)
        return;
    closing_ = true;
    bgButton->setEnabled(false);
    if (animation_)
        animation_->stop();
    const double from = shown_;
    animation_ = platform::ui::ViewAnimation::animate(
        this, AnimationSeconds, [this, from](double t) { setShown(from * (1.0 - t)); },
        [this](bool) {
            std::function<void()> closed = cancelBlock;
            hide();
            setParent(nullptr);
            deleteLater();
            if (closed)
                closed();
        });
}

void MHDatePicker::datePickerValueChange(platform::ui::DatePicker* picker)
{
    selectDate = picker->date();
}

void MHDatePicker::confirmBtnClick(QPushButton*)
{
    if (closing_)
        return;
    if (selectBlock)
        selectBlock(selectDate);
    dismissDatePicker();
}
