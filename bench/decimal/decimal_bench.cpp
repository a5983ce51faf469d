// Times platform::Decimal against boost's cpp_dec_float_50 on one million random
// amounts (up to 8 fraction digits, fixed seed) for add, multiply, divide and
// rounding at scale 2, prints the time ratios, and checks a sample of our
// results against exact rational arithmetic. Exit status 1 when a checked
// result is wrong; 2 when the overall ratio falls below the target (5x).
// Operations below the target on their own are marked in the table.
//
// Usage: bench_decimal [count]
#include "platform/decimal/Decimal.h"

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

using platform::Decimal;
using Float50 = boost::multiprecision::cpp_dec_float_50;
using BigInt = boost::multiprecision::cpp_int;

namespace {

constexpr double kTargetRatio = 5.0;
constexpr int kRepeats = 5;
constexpr std::size_t kSampleSize = 10000;

std::string randomAmount(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> fractionDigits(0, 8);
    std::uniform_int_distribution<long long> integerPart(0, 99999);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    if (rng() % 10 == 0)
        text += '-';
    text += std::to_string(integerPart(rng));
    const int f = fractionDigits(rng);
    if (f > 0) {
        text += '.';
        for (int i = 0; i < f; ++i)
            text += static_cast<char>('0' + digit(rng));
    }
    return text;
}

// Best of kRepeats, in nanoseconds per operation.
double timeIt(std::size_t n, const std::function<void()>& body) {
    double best = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(end - start).count());
    }
    return best / static_cast<double>(n);
}

BigInt pow10(int k) {
    BigInt r = 1;
    for (int i = 0; i < k; ++i)
        r *= 10;
    return r;
}

// value = num / den, den > 0
struct Exact {
    BigInt num;
    BigInt den;
};

Exact exactOf(const Decimal& d) {
    const unsigned __int128 m = d.mantissa();
    BigInt mag = static_cast<unsigned long long>(m >> 64);
    mag <<= 64;
    mag += static_cast<unsigned long long>(m);
    const BigInt num = d.isNegative() ? BigInt(-mag) : mag;
    return d.exponent() >= 0 ? Exact{num * pow10(d.exponent()), 1} : Exact{num, pow10(-d.exponent())};
}

bool equal(const Exact& a, const Exact& b) { return a.num * b.den == b.num * a.den; }

// |v| rounded half away from zero at the 10^p digit, as num/den.
Exact roundHalfAway(const Exact& v, int p) {
    const bool negative = v.num < 0;
    BigInt num = abs(v.num);
    BigInt den = v.den;
    if (p < 0)
        num *= pow10(-p);
    else
        den *= pow10(p);
    BigInt q = num / den;
    const BigInt r = num % den;
    if (2 * r >= den)
        ++q;
    if (negative)
        q = -q;
    return p < 0 ? Exact{q, pow10(-p)} : Exact{q * pow10(p), 1};
}

// The quotient correctly rounded (plain) to 38 significant digits.
Exact divide38(const Exact& a, const Exact& b) {
    BigInt num = a.num * b.den;
    BigInt den = a.den * b.num;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (num == 0)
        return {0, 1};
    const BigInt mag = abs(num);
    auto atLeast = [&](int L) { return L >= 0 ? mag >= den * pow10(L) : mag * pow10(-L) >= den; };
    int lead = static_cast<int>(mag.str().size()) - static_cast<int>(den.str().size());
    while (!atLeast(lead))
        --lead;
    while (atLeast(lead + 1))
        ++lead;
    return roundHalfAway({num, den}, lead - 37);
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    std::mt19937_64 rng(12345);
    std::vector<Decimal> a(n), b(n), ours(n);
    std::vector<Float50> fa(n), fb(n), theirs(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string x = randomAmount(rng);
        std::string y = randomAmount(rng);
        if (Decimal::fromString(y).isZero())
            y = "1";
        a[i] = Decimal::fromString(x);
        b[i] = Decimal::fromString(y);
        fa[i] = Float50(x);
        fb[i] = Float50(y);
    }

    struct Operation {
        const char* name;
        std::function<Decimal(const Decimal&, const Decimal&)> ours;
        std::function<Float50(const Float50&, const Float50&)> theirs;
        std::function<Exact(const Exact&, const Exact&)> exact;
    };
    const Operation operations[] = {
        {"add", [](const Decimal& x, const Decimal& y) { return x.add(y); },
         [](const Float50& x, const Float50& y) { return Float50(x + y); },
         [](const Exact& x, const Exact& y) { return Exact{x.num * y.den + y.num * x.den, x.den * y.den}; }},
        {"multiply", [](const Decimal& x, const Decimal& y) { return x.multiply(y); },
         [](const Float50& x, const Float50& y) { return Float50(x * y); },
         [](const Exact& x, const Exact& y) { return Exact{x.num * y.num, x.den * y.den}; }},
        {"divide", [](const Decimal& x, const Decimal& y) { return x.divide(y); },
         [](const Float50& x, const Float50& y) { return Float50(x / y); },
         [](const Exact& x, const Exact& y) { return divide38(x, y); }},
        {"round(2)",
         [](const Decimal& x, const Decimal&) { return x.rounded(2, Decimal::RoundingMode::Plain); },
         [](const Float50& x, const Float50&) { return Float50(boost::multiprecision::round(x * 100) / 100); },
         [](const Exact& x, const Exact&) { return roundHalfAway(x, -2); }},
    };

    std::printf("%zu random amounts (up to 8 fraction digits), best of %d runs\n", n, kRepeats);
    std::printf("%-10s %14s %18s %10s\n", "operation", "Decimal ns/op", "dec_float_50 ns/op", "ratio");
    double oursTotal = 0, theirsTotal = 0;
    std::size_t wrong = 0;
    // Operations are called directly in the timed loops (not through the std::function)
    // so both sides pay only for the arithmetic.
    for (int k = 0; k < 4; ++k) {
        double tOurs = 0, tTheirs = 0;
        switch (k) {
        case 0:
            tOurs = timeIt(n, [&] { for (std::size_t i = 0; i < n; ++i) ours[i] = a[i].add(b[i]); });
            tTheirs = timeIt(n, [&] { for (std::size_t i = 0; i < n; ++i) theirs[i] = fa[i] + fb[i]; });
            break;
        case 1:
            tOurs = timeIt(n, [&] { for (std::size_t i = 0; i < n; ++i) ours[i] = a[i].multiply(b[i]); });
            tTheirs = timeIt(n, [&] { for (std::size_t i = 0; i < n; ++i) theirs[i] = fa[i] * fb[i]; });
            break;
        case 2:
            tOurs = timeIt(n, [&] { for (std::size_t i = 0; i < n; ++i) ours[i] = a[i].divide(b[i]); });
            tTheirs = timeIt(n, [&] { for (std::size_t i = 0; i < n; ++i) theirs[i] = fa[i] / fb[i]; });
            break;
        default:
            tOurs = timeIt(n, [&] {
                for (std::size_t i = 0; i < n; ++i) ours[i] = a[i].rounded(2, Decimal::RoundingMode::Plain);
            });
            tTheirs = timeIt(n, [&] {
                for (std::size_t i = 0; i < n; ++i) theirs[i] = boost::multiprecision::round(fa[i] * 100) / 100;
            });
            break;
        }
        const Operation& op = operations[k];
        const double ratio = tTheirs / tOurs;
        oursTotal += tOurs;
        theirsTotal += tTheirs;
        std::printf("%-10s %14.1f %18.1f %9.1fx%s\n", op.name, tOurs, tTheirs, ratio,
                    ratio < kTargetRatio ? "  (below 5x)" : "");

        // Check a sample of this operation's results against exact arithmetic.
        const std::size_t step = std::max<std::size_t>(1, n / kSampleSize);
        for (std::size_t i = 0; i < n; i += step) {
            const Exact expected = op.exact(exactOf(a[i]), exactOf(b[i]));
            if (ours[i] != op.ours(a[i], b[i]) || !equal(exactOf(ours[i]), expected)) {
                if (++wrong <= 10)
                    std::printf("  WRONG %s(%s, %s) = %s\n", op.name, a[i].toStdString().c_str(),
                                b[i].toStdString().c_str(), ours[i].toStdString().c_str());
            }
            // Keep their results observable too.
            if (theirs[i] != op.theirs(fa[i], fb[i]))
                std::printf("  dec_float_50 not repeatable at %zu\n", i);
        }
    }
    const double overall = theirsTotal / oursTotal;
    const bool slow = overall < kTargetRatio;
    std::printf("%-10s %14.1f %18.1f %9.1fx\n", "overall", oursTotal, theirsTotal, overall);
    std::printf("checked %zu sampled results per operation against exact arithmetic: %s\n",
                std::min(n, kSampleSize), wrong == 0 ? "all exact" : "MISMATCHES");
    if (wrong != 0)
        return 1;
    if (slow) {
        std::printf("overall below the %.0fx target\n", kTargetRatio);
        return 2;
    }
    return 0;
}
