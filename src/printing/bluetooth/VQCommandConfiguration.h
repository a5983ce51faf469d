#pragma once

#include "printing/bluetooth/VQStringEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Turns a symbolic printer command ("FS '!' 8 ESC '!' 16") into what the
// printer must receive. The base class passes every command unchanged.
class VQCommandConfiguration {
public:
    virtual ~VQCommandConfiguration();

    virtual QString getRealCommand(const QString& command) const;
    // The token table; none in the base class.
    virtual const QHash<QString, QChar>* configuration() const;
    // The converted command as bytes in `encoding`.
    virtual QByteArray commandData(const QString& command, VQStringEncoding encoding) const;
};
