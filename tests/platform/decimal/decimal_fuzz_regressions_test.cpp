// Inputs the decimal-text fuzzer once failed on (fuzz/decimal/regressions/),
// replayed through the fuzzer's own checks on every run.
#include "FuzzCheck.h"
#include "decimal/DecimalTextCheck.h"

#include <gtest/gtest.h>

#include <string>

TEST(DecimalFuzzRegressions, KeptInputsPassTheFuzzChecks) {
    const auto inputs = fuzz::readInputs(LEDRIX_FUZZ_DIR "/decimal/regressions");
    ASSERT_FALSE(inputs.empty()) << "no inputs in " LEDRIX_FUZZ_DIR "/decimal/regressions";
    for (const fuzz::Input& input : inputs)
        EXPECT_EQ(fuzz::checkDecimalText(input.bytes), std::string()) << input.name;
}

