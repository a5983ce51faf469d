#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace platform::ui {

// Views described by interface files are built in code: made with their
// default constructor, then told through awakeFromNib() that they are
// complete, so overrides of awakeFromNib() run as they would after loading a
// file.
template <class T, class... Args>
T* instantiateFromNib(Args&&... args)
{
    T* view = new T(std::forward<Args>(args)...);
    view->awakeFromNib();
    return view;
}

// A view class as a value: its name and how to build one. The default value
// names no class.
template <class Base>
struct ViewClass {
    QString className;
    std::function<Base*()> instantiate;

    explicit operator bool() const { return static_cast<bool>(instantiate); }

    // The class T (a Q_OBJECT subclass of Base), built as from its interface file.
    template <class T>
    static ViewClass of()
    {
        return ViewClass{QString::fromLatin1(T::staticMetaObject.className()),
                         [] { return static_cast<Base*>(instantiateFromNib<T>()); }};
    }
};

} // namespace platform::ui
