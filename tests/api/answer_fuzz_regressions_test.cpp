#include "api/CloudAnswerDecoding.h"
#include "api/VQAPIErrorDispose.h"
#include "api/VQHTTPSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <climits>
#include <cstddef>
#include <cstdint>

#ifndef LEDRIX_API_FUZZ_REGRESSIONS
#error "LEDRIX_API_FUZZ_REGRESSIONS must name the fuzz regressions folder"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

QByteArray regression(const QString& name)
{
    QFile file(QStringLiteral(LEDRIX_API_FUZZ_REGRESSIONS "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every input the fuzzer ever tripped on, and the nasty answers it started
// from, go through its checks again.
TEST(AnswerFuzzRegressions, EveryStoredInputPassesTheFuzzChecks)
{
    const QStringList names = QDir(QStringLiteral(LEDRIX_API_FUZZ_REGRESSIONS)).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = regression(name);
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())),
                  0);
    }
}

// What the client makes of some of them: no answer is taken for more than it
// is, and odd values read as the policy expects.
TEST(AnswerFuzzRegressions, NastyAnswersDecodeAsTheClientExpects)
{
    struct Case {
        const char* file;
        std::int64_t errorCode; // 0: an answer
        bool failed;
        std::int32_t answerErrorCode;
    };
    const Case cases[] = {
        {"truncated_object.json", VQURLErrorCode::JSONReadingFailed, false, 0},
        {"deep_nesting.json", VQURLErrorCode::JSONReadingFailed, false, 0},
        {"utf16_le_bom.json", VQURLErrorCode::JSONReadingFailed, false, 0},
        {"top_level_scalar.json", VQURLErrorCode::JSONReadingFailed, false, 0},
        {"top_level_array.json", VQURLErrorCode::BadServerResponse, false, 0},
        {"whitespace_only.json", VQURLErrorCode::ZeroByteResource, false, 0},
        {"number_out_of_range.json", VQURLErrorCode::JSONReadingFailed, false, 0},
        {"non_utf8_bytes.json", VQURLErrorCode::JSONReadingFailed, false, 0},
        {"huge_numbers.json", 0, true, INT_MAX},
        {"huge_error_code_text.json", 0, true, INT_MAX},
        {"status_number.json", 0, true, 1028},
        {"status_null.json", 0, true, 1027},
        {"status_array.json", 0, true, 1032},
        {"status_success_mixed_case.json", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CloudAnswerDecoding decoding = CloudAnswerDecoding::decode(200, "application/json",
                                                                         regression(QString::fromLatin1(c.file)), true);
        EXPECT_EQ(decoding.errorCode, c.errorCode) << decoding.detail.toStdString();
        if (!decoding.answer)
            continue;
        EXPECT_EQ(VQAPIErrorDispose::isFailedAnswer(*decoding.answer), c.failed);
        EXPECT_EQ(VQAPIErrorDispose::errorCodeOfAnswer(*decoding.answer), c.answerErrorCode);
    }
}

} // namespace
