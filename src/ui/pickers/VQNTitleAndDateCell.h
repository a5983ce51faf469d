#pragma once

#include "ui/base/VQNTableViewCell.h"

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class VQNBeginDateAndEndDateModel;

// A form row for a span within one day: title, then buttons for the day
// ("yyyy-MM-dd"), the begin time and the end time ("HH:mm:ss"). A tap hands
// the current value to the owner, who lets the person choose and calls the
// completion; the row then moves the dates to the chosen day, or sets the
// chosen time of day, and shows them.
class VQNTitleAndDateCell : public VQNTableViewCell {
    Q_OBJECT
public:
    using Completion = std::function<void(const QDateTime& chosen)>;
    using TapBlock = std::function<void(const QDateTime& current, Completion completion)>;

    explicit VQNTitleAndDateCell(QWidget* parent = nullptr);
    void awakeFromNib() override;

    void configureCellWithModel(const std::shared_ptr<VQObject>& model) override;
    void processControlEditable();
    void initBind();
    void initUI();
    using VQNTableViewCell::setSeparatorColor;
    void setSeparatorColor(const QColor& color) override;

    QPointer<QLabel> customTitleLabel;
    QPointer<QAbstractButton> dateButton;
    QPointer<QAbstractButton> startTimeButton;
    QPointer<QAbstractButton> endTimeButton;
    std::shared_ptr<VQNBeginDateAndEndDateModel> obj;
    TapBlock tapDateButtonBlock;
    TapBlock tapBeginTimeButtonBlock;
    TapBlock tapEndTimeButtonBlock;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Part { Day, Begin, End };
    void tapped(Part part);
    void showDates();
};
