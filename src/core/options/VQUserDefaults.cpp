#include "core/options/VQUserDefaults.h"

#include "platform/foundation/UserDefaults.h"

QVariant VQUserDefaults::objectForKey(const QString& key)
{
    if (key.isNull())
        return {};
    return platform::UserDefaults::standard().object(key);
}

void VQUserDefaults::setObject(const QVariant& value, const QString& key, bool isSynchronized)
{
    if (key.isNull() || !value.isValid() || value.isNull())
        return;
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return;
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(key, value);
    if (isSynchronized)
        defaults.synchronize();
}
