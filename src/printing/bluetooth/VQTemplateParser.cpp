#include "printing/bluetooth/VQTemplateParser.h"

#include "printing/bluetooth/VQCommandConfiguration.h"

VQTemplateParser::TypeError::TypeError(const QString& reason)
    : std::runtime_error(reason.toStdString()), reason_(reason)
{
}

VQTemplateParser::~VQTemplateParser() = default;

void VQTemplateParser::parseObjects(const QVariantList&, const DataBlock&, const CommandBlock&) {}

QString VQTemplateParser::className() const { return QStringLiteral("VQTemplateParser"); }

void VQTemplateParser::callStringDataBlock(const DataBlock& block, const QString& text) const
{
    if (text.isEmpty() || !block)
        return;
    block(0, text, encodeString(text));
}

void VQTemplateParser::callImageDataBlock(const DataBlock& block, const QByteArray& bytes) const
{
    if (!bytes.isEmpty() && block)
        block(1, QString(), bytes);
}

void VQTemplateParser::callPrintCommand(const CommandBlock& block, const QString& command) const
{
    callCommandBlock(block, 0, command);
}

void VQTemplateParser::callCommandBlock(const CommandBlock& block, int type, const QString& command) const
{
    if (!block)
        return;
    block(type, command, command.isEmpty() ? QByteArray() : getRealCommandEncodingData(command));
}

QString VQTemplateParser::getRealCommand(const QString& command) const
{
    return commandConfiguration ? commandConfiguration->getRealCommand(command) : command;
}

QByteArray VQTemplateParser::encodeString(const QString& text) const
{
    return encodeWithStringEncoding(text, stringEncoding);
}

QByteArray VQTemplateParser::getRealCommandEncodingData(const QString& command) const
{
    return commandConfiguration ? commandConfiguration->commandData(command, stringEncoding) : encodeString(command);
}
