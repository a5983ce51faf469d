#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace signin {

// The view of a main screen not built yet: its name, the signed-in cashier
// and a button that signs the cashier out (returned through `signOut`).
QWidget* mainScreenPlaceholderView(const QString& name, QPushButton** signOut);

} // namespace signin
