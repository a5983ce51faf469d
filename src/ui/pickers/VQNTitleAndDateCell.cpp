#include "ui/pickers/VQNTitleAndDateCell.h"

#include "core/screens/InterfaceFiles.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/ControlEvents.h"
#include "ui/controls/VQButton.h"
#include "ui/forms/FormCellSupport.h"
#include "ui/forms/VQNBeginDateAndEndDateModel.h"

#include <QLabel>
#include <QResizeEvent>

namespace vqntitleanddatecell_detail {

const bool registered = InterfaceFiles::registerView<VQNTitleAndDateCell>(QStringLiteral("VQNTitleAndDateCell"));

const QString DayPattern = QStringLiteral("yyyy-MM-dd");
const QString TimePattern = QStringLiteral("HH:mm:ss");

// The day of one date with the time of day of another, through the texts the
// row shows, so that what is stored is what the person saw.
QDateTime compose(const QDateTime& day, const QDateTime& time)
{
    return DateFormats::dateFromString(DateFormats::stringWithFormat(day, DayPattern) + QLatin1Char(' ')
                                       + DateFormats::stringWithFormat(time, TimePattern));
}

} // namespace vqntitleanddatecell_detail

using namespace vqntitleanddatecell_detail;

VQNTitleAndDateCell::VQNTitleAndDateCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNTitleAndDateCell"), parent)
{
    resize(600, 60);
    customTitleLabel = new QLabel(this);
    dateButton = new VQButton(this);
    startTimeButton = new VQButton(this);
    endTimeButton = new VQButton(this);
}

void VQNTitleAndDateCell::awakeFromNib()
{
    VQNTableViewCell::awakeFromNib();
    initBind();
    initUI();
}

void VQNTitleAndDateCell::initBind()
{
    const auto bind = [this](QAbstractButton* button, Part part) {
        platform::ui::addTarget(button, platform::ui::ControlEvent::TouchUpInside, [this, part] { tapped(part); }, this);
    };
    bind(dateButton, Part::Day);
    bind(startTimeButton, Part::Begin);
    bind(endTimeButton, Part::End);
}

void VQNTitleAndDateCell::initUI()
{
    // Times are short; the day shrinks a little where the row is narrow.
    for (QAbstractButton* button : {dateButton.data(), startTimeButton.data(), endTimeButton.data()})
        button->setStyleSheet(QStringLiteral("QPushButton { font-size: 15px; }"));
}

void VQNTitleAndDateCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    obj = std::dynamic_pointer_cast<VQNBeginDateAndEndDateModel>(model);
    customTitleLabel->setText(obj ? obj->customTitle : QString());
    if (obj) {
        // A date that is there is kept; the missing one takes its value, and
        // only a datum with neither gets the current time.
        if (!obj->beginDate.isValid() && !obj->endDate.isValid())
            obj->beginDate = obj->endDate = platform::Clock::now();
        else if (!obj->beginDate.isValid())
            obj->beginDate = obj->endDate;
        else if (!obj->endDate.isValid())
            obj->endDate = obj->beginDate;
    }
    showDates();
    processControlEditable();
}

void VQNTitleAndDateCell::showDates()
{
    dateButton->setText(obj ? DateFormats::stringWithFormat(obj->beginDate, DayPattern) : QString());
    startTimeButton->setText(obj ? DateFormats::stringWithFormat(obj->beginDate, TimePattern) : QString());
    endTimeButton->setText(obj ? DateFormats::stringWithFormat(obj->endDate, TimePattern) : QString());
}

void VQNTitleAndDateCell::processControlEditable()
{
    const bool editable = obj && obj->controlEditable();
    for (QAbstractButton* button : {dateButton.data(), startTimeButton.data(), endTimeButton.data()})
        button->setEnabled(editable);
}

void VQNTitleAndDateCell::tapped(Part part)
{
    const TapBlock& block = part == Part::Day ? tapDateButtonBlock
        : part == Part::Begin                 ? tapBeginTimeButtonBlock
                                              : tapEndTimeButtonBlock;
    if (!block || !obj)
        return;
    // The choice goes into the datum that was tapped, even when the row shows
    // another one by the time the person has chosen.
    const std::shared_ptr<VQNBeginDateAndEndDateModel> datum = obj;
    const QPointer<VQNTitleAndDateCell> cell(this);
    // The end time is preselected from the begin date-time.
    block(datum->beginDate, [datum, cell, part](const QDateTime& chosen) {
        // Nothing chosen leaves the span as it was.
        if (!chosen.isValid())
            return;
        switch (part) {
        case Part::Day:
            datum->beginDate = compose(chosen, datum->beginDate);
            datum->endDate = compose(chosen, datum->endDate);
            break;
        case Part::Begin:
            datum->beginDate = compose(datum->beginDate, chosen);
            break;
        case Part::End:
            datum->endDate = compose(datum->endDate, chosen);
            break;
        }
        if (cell && cell->obj == datum)
            cell->showDates();
    });
}

void VQNTitleAndDateCell::setSeparatorColor(const QColor&)
{
    VQNTableViewCell::setSeparatorColor(formcells::separatorColor(), formcells::separatorInsets());
}

void VQNTitleAndDateCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    customTitleLabel->setGeometry(20, 0, 160, height());
    const int buttons = qMax(0, width() - 210);
    dateButton->setGeometry(190, 0, buttons * 2 / 5, height());
    startTimeButton->setGeometry(190 + buttons * 2 / 5, 0, buttons * 3 / 10, height());
    endTimeButton->setGeometry(190 + buttons * 7 / 10, 0, buttons - buttons * 7 / 10, height());
}
