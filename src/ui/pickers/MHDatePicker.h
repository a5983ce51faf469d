#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class MHSelectPickerView;

namespace platform::ui {
class DatePicker;
class ViewAnimation;
}

// The one-shot date and time popup: created shown as a 230-point sheet along
// the bottom of the key window over a dimmed screen, it reports the chosen
// date on "确定", slides away, removes itself and then reports that it closed
// (also after "取消" or a tap on the dimmed area). Nobody needs to keep it:
// the window owns it until it has closed. An invalid QDateTime stands for "no date".
class MHDatePicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int SheetHeight = 230;
    static constexpr double AnimationSeconds = 0.2;
    static constexpr double DimmedAlpha = 0.2;

    // initWithPlaceViewWidth:placeViewHeight:
    MHDatePicker(qreal placeViewWidth, qreal placeViewHeight);
    ~MHDatePicker() override;

    // 0 time of day, 1 date, 2 date and time (the default).
    void setDatePickerMode(int mode);
    // True: dates back to 1970-01-01 00:00:00 UTC; false: nothing before now.
    // Writes the same minimum as setMinSelectDate, so the later call wins.
    void setIsBeforeTime(bool isBeforeTime);
    void setMinSelectDate(const QDateTime& date);
    void setMaxSelectDate(const QDateTime& date);
    // Stores the date (none too); a valid one is also shown on the wheel.
    void setSelectDate(const QDateTime& date);
    void setCalendar(const QString& identifier);
    void didFinishSelectedDate(std::function<void(const QDateTime&)> block);
    void setCancelBlock(std::function<void()> block);

    void pushDatePicker();
    void dismissDatePicker();
    void datePickerValueChange(platform::ui::DatePicker* picker);
    void confirmBtnClick(QPushButton* button);

    qreal placeViewWidth = 0;
    qreal placeViewHeight = 0;
    QPointer<QPushButton> bgButton;
    QPointer<MHSelectPickerView> pickerView;
    QDateTime selectDate;
    std::function<void(const QDateTime&)> selectBlock;
    std::function<void()> cancelBlock;

    // The dimming layer's current opacity (0 to 0.2).
    qreal bgAlpha() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setShown(double progress);
    void layoutSheet();

    double shown_ = 0; // 0 sheet out of sight, 1 sheet fully up
    bool closing_ = false;
    std::shared_ptr<platform::ui::ViewAnimation> animation_;
};
