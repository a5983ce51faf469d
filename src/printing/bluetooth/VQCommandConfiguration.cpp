#include "printing/bluetooth/VQCommandConfiguration.h"

#include "printing/PrintMarkup.h"

QByteArray encodeWithStringEncoding(const QString& text, VQStringEncoding encoding)
{
    switch (encoding) {
    case VQStringEncoding::GB18030:
        break;
    }
    return printmarkup::encodeGB18030(text);
}

VQCommandConfiguration::~VQCommandConfiguration() = default;

QString VQCommandConfiguration::getRealCommand(const QString& command) const { return command; }

const QHash<QString, QChar>* VQCommandConfiguration::configuration() const { return nullptr; }

QByteArray VQCommandConfiguration::commandData(const QString& command, VQStringEncoding encoding) const
{
    return encodeWithStringEncoding(getRealCommand(command), encoding);
}
