#include "printing/VQElectronicInvoiceManager.h"

#include "core/options/StoreOptionQRImage.h"
#include "core/options/VQAppContext.h"

#include <QUrl>
#include <QUrlQuery>
#include <QtGlobal>

QString VQElectronicInvoiceManager::getInvoiceURLWithSN(const QString& ticketSn)
{
    const QString host = qEnvironmentVariable("LEDRIX_INVOICE_HOST").trimmed();
    const QString account = VQAppContext::getUsername();
    if (host.isEmpty() || ticketSn.isEmpty() || account.isEmpty())
        return QString();
    QUrl url(host);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("account"), account);
    query.addQueryItem(QStringLiteral("ticketSn"), ticketSn);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QImage VQElectronicInvoiceManager::getInvoiceImageWithURL(const QString& url)
{
    if (url.isEmpty())
        return QImage();
    return storeoptionqrimage::makeImage(url, 360);
}
