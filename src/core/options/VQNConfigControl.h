#pragma once

#include <QColor>

#include <mutex>
#include <optional>

// Posted (no object) by the settings colour page after it changed the main
// colour; screens painted in it rebuild. The same text is the user-defaults
// key of the stored colour.
inline constexpr char MainInterfaceBackgroundColorNotification[] = "MainInterfaceBackgroundColorNotification";

// The main interface colour, the accent the sale screens paint with. A device
// setting: kept in the user defaults as red, green, blue and alpha components
// (0...1), read from there at most once per process; "#ff5555" until set.
class VQNConfigControl {
public:
    static VQNConfigControl& sharedInstance();

    static QColor mainColor();
    // Makes the colour the main colour and writes it to the user defaults at
    // once. Posts nothing: the settings page does that.
    static void setMainColor(const QColor& color);

    // Tests: forgets the colour read, as after a restart.
    static void resetForTesting();

private:
    VQNConfigControl() = default;

    std::mutex mutex_;
    std::optional<QColor> mainColor_;
};
