#pragma once

#include "printing/bluetooth/VQTemplateParser.h"

// Kitchen pages: a job is a list of pages, a page a list of line maps
// ("print_type" size 0-3, "print_data" text, "print_open_drawer",
// "white_reverse"); each page is one slip, cut after it.
class VQCookHouseDictArraysParser final : public VQTemplateParser {
public:
    void parseObjects(const QVariantList& objects, const DataBlock& findDataBlock,
                      const CommandBlock& findCommandBlock) override;
    QString className() const override { return QStringLiteral("VQCookHouseDictArraysParser"); }
};
