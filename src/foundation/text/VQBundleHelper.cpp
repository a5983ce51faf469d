#include "foundation/text/VQBundleHelper.h"

#include <QGuiApplication>

QString VQBundleHelper::getBundleDisplayName()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QString() : name;
}
