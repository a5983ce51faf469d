#pragma once

#include <QAbstractButton>
#include <QPointF>

#include <functional>
#include <vector>

namespace platform::ui {

// An on/off switch of the platform's size (51 x 31). Only a change made by
// the user (a click, or the space key while focused) is reported: it sends
// the ValueChanged control event and runs every callback given to
// setOnBlock(), in the order given. Setting the state in code reports nothing.
class Switch : public QAbstractButton {
    Q_OBJECT
public:
    using OnBlock = std::function<void(bool on)>;

    explicit Switch(QWidget* parent = nullptr);

    // A new switch centred on the point, in the given state, with the
    // callback attached when one is given.
    static Switch* createWithCenter(const QPointF& center, bool on, OnBlock onBlock = nullptr,
                                    QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on) { setChecked(on); }
    // Adds a callback; earlier ones stay.
    void setOnBlock(OnBlock onBlock);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void userChanged(bool on);

    std::vector<OnBlock> onBlocks_;
};

} // namespace platform::ui
