#pragma once

#include <QRect>

// The six columns of the retail cart list, shared by its header and its line
// cells so that titles stand over their figures.
namespace retailcartcolumns {

struct Columns {
    QRect barcode, name, sellPrice, discount, amount, quantity;
};

// The columns across a row of the given width (heights are left 0).
inline Columns columnsForWidth(int width)
{
    // Parts of the width, in column order; the name takes the most.
    constexpr double parts[] = {0.17, 0.27, 0.12, 0.10, 0.13, 0.21};
    QRect* slots[6];
    Columns c;
    slots[0] = &c.barcode;
    slots[1] = &c.name;
    slots[2] = &c.sellPrice;
    slots[3] = &c.discount;
    slots[4] = &c.amount;
    slots[5] = &c.quantity;
    double x = 0;
    for (int i = 0; i < 6; ++i) {
        const double w = parts[i] * width;
        *slots[i] = QRect(int(x), 0, int(x + w) - int(x), 0);
        x += w;
    }
    return c;
}

} // namespace retailcartcolumns
