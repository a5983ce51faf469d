#pragma once

// Shared by every fuzz target and by the tests that replay kept inputs.
//
// A target is a check: a function from the input bytes to an empty text when
// every invariant holds, or a description of what broke. The fuzzer entry
// turns a description into a crash (so libFuzzer keeps the input); a
// GoogleTest feeds the same check each file of fuzz/<name>/regressions/.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

using Check = std::string (*)(std::string_view bytes);

// The body of LLVMFuzzerTestOneInput.
inline int runCheck(Check check, const std::uint8_t* data, std::size_t size) {
    const std::string broken =
        check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

struct Input {
    std::string name;
    std::string bytes;
};

// Every regular file of `folder`, by name; empty when the folder is missing.
inline std::vector<Input> readInputs(const std::filesystem::path& folder) {
    std::vector<Input> inputs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        inputs.push_back({entry.path().filename().string(),
                          std::string(std::istreambuf_iterator<char>(file), {})});
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const Input& a, const Input& b) { return a.name < b.name; });
    return inputs;
}

} // namespace fuzz
