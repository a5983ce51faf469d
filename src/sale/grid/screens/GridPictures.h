#pragma once

#include <QPixmap>
#include <QString>

// The grid's pictures by name: the application's image of that name when it
// has one, otherwise a small drawing for the stock badges and out-of-stock
// pictures; a null pixmap for a null or unknown name. Main thread.
class GridPictures {
public:
    static QPixmap named(const QString& name);

    GridPictures() = delete;
};
