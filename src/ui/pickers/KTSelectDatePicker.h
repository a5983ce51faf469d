#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class KTSelectPickerView;
class QWidget;

namespace platform::ui {
class ViewAnimation;
}

// The reusable form of the date picker: made once, it slides its sheet up
// over the root screen of the key window on pushDatePicker and hides it again
// on confirm or cancel, as often as needed. The sheet is 35 % of the host's
// height, kept between 200 and 230 points. The veil under it takes taps but
// does nothing with them.
class KTSelectDatePicker : public QObject {
    Q_OBJECT
public:
    static constexpr double AnimationSeconds = 0.2;

    explicit KTSelectDatePicker(QObject* parent = nullptr);
    ~KTSelectDatePicker() override;

    void setDatePickerMode(int mode);
    void setIsBeforeTime(bool isBeforeTime);
    // The date is shown on the wheel and stored.
    void setDatePickerWithDate(const QDateTime& date);
    // None removes the limit.
    void setMinimumDate(const std::optional<QDateTime>& date);
    void setMaximumDate(const std::optional<QDateTime>& date);
    void didFinishSelectedDate(std::function<void(const QDateTime&)> block);
    void setCancelBlock(std::function<void()> block);

    void pushDatePicker();
    void dismissDatePicker();
    void removeDatePicker();

    QPointer<QWidget> view;
    QPointer<QWidget> bgButton;
    QPointer<KTSelectPickerView> pickerView;
    QDateTime selectDate;
    std::function<void(const QDateTime&)> selectBlock;
    // Called after each close (this form's choice; the popup does the same).
    std::function<void()> cancelBlock;
    bool dismissStatus = true;

    int sheetHeight() const;
    qreal bgAlpha() const;

private:
    void place(double shown);

    double shown_ = 0;
    std::shared_ptr<platform::ui::ViewAnimation> animation_;
};
