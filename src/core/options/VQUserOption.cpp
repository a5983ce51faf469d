#include "core/options/VQUserOption.h"

#include "core/options/StoreOptionQRImage.h"
#include "core/options/StoreOptionRecord.h"
#include "core/options/VQUserOptionDao.h"

#include <array>

namespace vquseroption_detail {

using storeoptionrecord::decimalField;
using storeoptionrecord::int32Field;
using storeoptionrecord::textField;
using O = VQUserOption;

// Every column but `rid`, in table order.
const std::array<storeoptionrecord::Field<O>, 31> kFields = {{
    int32Field("userId", &O::userId),
    decimalField("amountExchangePoint", &O::amountExchangePoint),
    decimalField("pointExchangeAmount", &O::pointExchangeAmount),
    int32Field("populateFromStore", &O::populateFromStore),
    decimalField("weeklySalesTarget", &O::weeklySalesTarget),
    textField("ticketPrinterTemplate", &O::ticketPrinterTemplate),
    textField("ticketPrinterTemplate80", &O::ticketPrinterTemplate80),
    int32Field("selectedTicketPrinterTemplate", &O::selectedTicketPrinterTemplate),
    int32Field("barcodeProductPoint", &O::barcodeProductPoint),
    int32Field("stockBelowZero", &O::stockBelowZero),
    int32Field("balanceKeepWindow", &O::balanceKeepWindow),
    int32Field("balanceWipeZeroJiao", &O::balanceWipeZeroJiao),
    int32Field("balanceWipeZeroFen", &O::balanceWipeZeroFen),
    int32Field("balanceRoundingYuan", &O::balanceRoundingYuan),
    int32Field("balanceRoundingJiao", &O::balanceRoundingJiao),
    int32Field("balanceRoundingFen", &O::balanceRoundingFen),
    textField("ticketReceiptMessage", &O::ticketReceiptMessage),
    int32Field("webOrderRewarning", &O::webOrderRewarning),
    int32Field("customerPayAuth", &O::customerPayAuth),
    int32Field("customerPaidSendSms", &O::customerPaidSendSms),
    textField("labelMessage", &O::labelMessage),
    int32Field("shareCustomer", &O::shareCustomer),
    int32Field("customerRechargeToHeadquarter", &O::customerRechargeToHeadquarter),
    decimalField("taxFeeRate", &O::taxFeeRate),
    decimalField("serviceFeeRate", &O::serviceFeeRate),
    textField("kitchenPrinterTemplate", &O::kitchenPrinterTemplate),
    textField("kitchenPrinterTemplate80", &O::kitchenPrinterTemplate80),
    int32Field("selectedKitchenPrinterTemplate", &O::selectedKitchenPrinterTemplate),
    textField("chitPrinterTemplate", &O::chitPrinterTemplate),
    textField("chitPrinterTemplate80", &O::chitPrinterTemplate80),
    int32Field("selectedChitPrinterTemplate", &O::selectedChitPrinterTemplate),
}};

void complete(const VQUserOption::ImageCompletion& completion, const QImage& image)
{
    if (completion)
        completion(image);
}

} // namespace vquseroption_detail


VQUserOption::VQUserOption(DBResultSet& rs, DBConnection&)
{
    storeoptionrecord::readFields<VQUserOption>(*this, rs, vquseroption_detail::kFields);
}

std::shared_ptr<VQUserOption> VQUserOption::copyWithZone() const
{
    return std::make_shared<VQUserOption>(*this);
}

QJsonObject VQUserOption::toJsonObject() const
{
    QJsonObject json;
    storeoptionrecord::writeJson<VQUserOption>(*this, json, vquseroption_detail::kFields);
    return json;
}

QString VQUserOption::fetchTicketPrinterTemplate()
{
    const auto option = VQUserOptionDao::getUserOption();
    if (!option)
        return QString();
    return option->selectedTicketPrinterTemplate == 58 ? option->ticketPrinterTemplate
                                                       : option->ticketPrinterTemplate80;
}

bool VQUserOption::is58PrinterTemplate(const VQUserOption* option)
{
    return option && option->selectedTicketPrinterTemplate == 58;
}

bool VQUserOption::isStockBelowZero(const VQUserOption* option)
{
    return option && option->stockBelowZero == 1;
}

bool VQUserOption::isCustomerRechargeToHeadquarter(const VQUserOption* option)
{
    return option && option->customerRechargeToHeadquarter == 1;
}

bool VQUserOption::is58PrinterTemplate()
{
    return is58PrinterTemplate(VQUserOptionDao::getUserOption().get());
}

bool VQUserOption::isStockBelowZero()
{
    return isStockBelowZero(VQUserOptionDao::getUserOption().get());
}

bool VQUserOption::isCustomerRechargeToHeadquarter()
{
    return isCustomerRechargeToHeadquarter(VQUserOptionDao::getUserOption().get());
}

QString VQUserOption::QRURLString()
{
    return storeoptionrecord::qrURLInTemplate(fetchTicketPrinterTemplate());
}

void VQUserOption::QRImage(const ImageCompletion& completion)
{
    vquseroption_detail::complete(completion,
                                  storeoptionqrimage::refreshStoredImage(QRURLString(), PrinterTemplateQRImageKey));
}

void VQUserOption::thirdQRImageWithOrderNo(const QString& orderNo, const ImageCompletion& completion)
{
    vquseroption_detail::complete(completion,
                                  storeoptionqrimage::refreshStoredImage(orderNo, PrinterThirdQRImageKey));
}

QImage VQUserOption::directQRImage()
{
    return storeoptionqrimage::storedImage(PrinterTemplateQRImageKey);
}

QImage VQUserOption::thirdQRImage()
{
    return storeoptionqrimage::storedImage(PrinterThirdQRImageKey);
}
