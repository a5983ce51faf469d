#pragma once

#include "printing/bluetooth/VQPrinterImageGenerator.h"

// A barcode through the printer's own barcode commands (Code 93, no caption)
// instead of a picture. No printer of the system uses it.
class VQBarcodeImageGenerator final : public VQPrinterImageGenerator {
public:
    void generateImageWithPrintString(const QString& text, const DataBlock& dataBlock,
                                      const CommandBlock& commandBlock) override;
};
