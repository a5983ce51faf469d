#pragma once

#include "platform/uikit/TableViewCell.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace platform::ui {
class Switch;
}

// A table row with a switch at its right edge bound to one store option:
// turning the switch stores "1" or "0" under the key in `text`, then tells
// the owner. When the option cannot be written the switch goes back and the
// owner hears nothing, so the row never shows a state the store does not hold.
class UISwitchTableViewCell : public platform::ui::TableViewCell {
    Q_OBJECT
public:
    explicit UISwitchTableViewCell(Style style = Style::Default, const QString& reuseIdentifier = QString(),
                                   QWidget* parent = nullptr);

    QPointer<platform::ui::Switch> switchView;
    // The option key, used as it stands (other code reads the option under it).
    QString text;
    std::function<void(bool on)> switchBlock;

    void setText(const QString& key) { text = key; }
    void setSwitchBlock(std::function<void(bool on)> block) { switchBlock = std::move(block); }

    void action(platform::ui::Switch* control);
    void layoutSubviews() override;
};
