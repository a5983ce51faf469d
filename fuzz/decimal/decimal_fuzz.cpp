// libFuzzer entry: decimal text from outside (cloud answers, files, typed input).
#include "FuzzCheck.h"
#include "decimal/DecimalTextCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::runCheck(fuzz::checkDecimalText, data, size);
}
