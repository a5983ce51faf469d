#include "core/screens/VQViewManager.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/LayerBorder.h"

#include <QMetaObject>

QObject* VQViewManager::loadViewOfClass(const QMetaObject& viewClass)
{
    const char* name = viewClass.className();
    QObject* object = InterfaceFiles::loadFirstOfClass(QString::fromLatin1(name), name);
    // inherits() goes by class name; make sure the object really is of the class.
    if (object && !object->metaObject()->inherits(&viewClass)) {
        delete object;
        return nullptr;
    }
    return object;
}

void VQViewManager::modifyLayerForView(QWidget* view, const QColor& borderColor, double borderWidth,
                                       double cornerRadius)
{
    LayerBorder::apply(view, borderColor, borderWidth, cornerRadius);
}
