#pragma once

#include <QColor>

class QMetaObject;
class QObject;
class QWidget;

// Views from their interface files, and the border of a view's layer.
class VQViewManager {
public:
    // Loads the interface file named after the class and returns its first
    // top-level object of the class or a subclass (the caller owns it);
    // nothing when there is none.
    static QObject* loadViewOfClass(const QMetaObject& viewClass);
    template <class T>
    static T* loadViewOfClass()
    {
        return static_cast<T*>(loadViewOfClass(T::staticMetaObject));
    }

    // Border colour, width and corner radius of the view's layer; the
    // content's clipping is left as it was.
    static void modifyLayerForView(QWidget* view, const QColor& borderColor, double borderWidth, double cornerRadius);

    VQViewManager() = delete;
};
