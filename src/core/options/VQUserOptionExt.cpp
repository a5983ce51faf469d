#include "core/options/VQUserOptionExt.h"

#include "core/options/StoreOptionQRImage.h"
#include "core/options/StoreOptionRecord.h"
#include "core/options/VQUserOptionExtDao.h"

#include <array>

namespace vquseroptionext_detail {

using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using E = VQUserOptionExt;

const std::array<storeoptionrecord::Field<E>, 10> kExtFields = {{
    textField("preTicketPrinterTemplate", &E::preTicketPrinterTemplate),
    textField("preTicketPrinterTemplate80", &E::preTicketPrinterTemplate80),
    int32Field("selectedPreTicketPrinterTemplate", &E::selectedPreTicketPrinterTemplate),
    int32Field("selectedDeliveryPrinterTemplate", &E::selectedDeliveryPrinterTemplate),
    textField("deliveryPrinterTemplate", &E::deliveryPrinterTemplate),
    textField("deliveryPrinterTemplate80", &E::deliveryPrinterTemplate80),
    int32Field("selectedReservePrinterTemplate", &E::selectedReservePrinterTemplate),
    textField("reservePrinterTemplate", &E::reservePrinterTemplate),
    textField("reservePrinterTemplate80", &E::reservePrinterTemplate80),
    textField("reservePrinterTemplate110", &E::reservePrinterTemplate110),
}};

void completeExt(const VQUserOption::ImageCompletion& completion, const QImage& image)
{
    if (completion)
        completion(image);
}

} // namespace vquseroptionext_detail


VQUserOptionExt::VQUserOptionExt(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQUserOptionExt>(*this, rs, vquseroptionext_detail::kExtFields);
}

std::shared_ptr<VQUserOption> VQUserOptionExt::copyWithZone() const
{
    return std::make_shared<VQUserOptionExt>(*this);
}

QJsonObject VQUserOptionExt::toJsonObject() const
{
    QJsonObject json = VQUserOption::toJsonObject();
    storeoptionrecord::writeJson<VQUserOptionExt>(*this, json, vquseroptionext_detail::kExtFields);
    return json;
}

QString VQUserOptionExt::fetchTicketPrinterTemplate()
{
    const auto ext = VQUserOptionExtDao::getUserOptionExt();
    if (!ext)
        return QString();
    return ext->selectedDeliveryPrinterTemplate == 58 ? ext->deliveryPrinterTemplate
                                                      : ext->deliveryPrinterTemplate80;
}

QString VQUserOptionExt::fetchPreTicketPrinterTemplate()
{
    const auto ext = VQUserOptionExtDao::getUserOptionExt();
    if (!ext)
        return QString();
    return ext->selectedPreTicketPrinterTemplate == 58 ? ext->preTicketPrinterTemplate
                                                       : ext->preTicketPrinterTemplate80;
}

QString VQUserOptionExt::QRURLExtString()
{
    return storeoptionrecord::qrURLInTemplate(fetchTicketPrinterTemplate());
}

QString VQUserOptionExt::QRURLExtStringForPreTicket()
{
    return storeoptionrecord::qrURLInTemplate(fetchPreTicketPrinterTemplate());
}

void VQUserOptionExt::QRImageExt(const ImageCompletion& completion)
{
    vquseroptionext_detail::completeExt(
        completion, storeoptionqrimage::refreshStoredImage(QRURLExtString(), PrinterTemplateQRImageExtKey));
}

void VQUserOptionExt::QRImageExtForPreTicket(const ImageCompletion& completion)
{
    vquseroptionext_detail::completeExt(
        completion,
        storeoptionqrimage::refreshStoredImage(QRURLExtStringForPreTicket(), PrinterPreTicketQRImageExtKey));
}
