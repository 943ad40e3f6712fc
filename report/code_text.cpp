#include "report/report.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace report {
namespace {

constexpr std::string_view Blanks = " \t\r\n\v\f";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

long long saturatedExponent(std::string_view digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    long long exponent = 0;
    for (const char digit : digits) {
        exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000LL);
    }
    return negative ? -exponent : exponent;
}

// std::from_chars leaves the value alone when the number lies beyond what a
// double holds. Such a number is either huge or tiny; its decimal order
// (where its first significant digit stands, plus its exponent) tells which.
double outOfRangeValue(std::string_view number) {
    const bool negative = number.front() == '-';
    if (negative) {
        number.remove_prefix(1);
    }
    const auto exponentMark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentMark);
    const long long exponent = exponentMark == std::string_view::npos
                                   ? 0
                                   : saturatedExponent(number.substr(exponentMark + 1));

    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    const auto firstSignificant = whole.find_first_not_of('0');
    const long long order = firstSignificant != std::string_view::npos
                                ? static_cast<long long>(whole.size() - firstSignificant)
                                : -static_cast<long long>(fraction.find_first_not_of('0'));

    if (order + exponent <= 0) {
        return 0.0;
    }
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
}

// Reads a whole decimal number as std::from_chars does. The web page's
// libc++ (emscripten's) has no from_chars for double; there strtod reads the
// same numbers, its decimal point being always '.', except hexadecimal ones,
// which from_chars reads only as far as their leading 0.
// REPORT_READ_NUMBERS_WITH_STRTOD takes that path everywhere, for the tests.
std::from_chars_result readNumber(std::string_view text, double& value) {
#if defined(__cpp_lib_to_chars) && !defined(REPORT_READ_NUMBERS_WITH_STRTOD)
    return std::from_chars(text.data(), text.data() + text.size(), value);
#else
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const std::string_view magnitude = text.substr(sign);
    if (magnitude.starts_with("0x") || magnitude.starts_with("0X")) {
        value = 0.0;
        return {text.data() + sign + 1, std::errc{}};
    }
    const std::string copy(text);
    char* parsedTo = nullptr;
    errno = 0;
    const double parsed = std::strtod(copy.c_str(), &parsedTo);
    const auto length = parsedTo - copy.c_str();
    if (length == 0) {
        return {text.data(), std::errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {text.data() + length, std::errc::result_out_of_range};
    }
    value = parsed;
    return {text.data() + length, std::errc{}};
#endif
}

} // namespace

std::int16_t CodeFromText(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a minus sign but not a plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return UnreadableCode;
        }
    }
    if (text.empty()) {
        return UnreadableCode;
    }

    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto [parsedTo, error] = readNumber(text, value);
    if (parsedTo != end) {
        return UnreadableCode;
    }
    if (error == std::errc::result_out_of_range) {
        value = outOfRangeValue(text);
    } else if (error != std::errc{} || std::isnan(value)) {
        return UnreadableCode;
    }

    // rint rounds in the default mode, to nearest with ties to even; the
    // comparisons come first so the conversion never overflows.
    const double whole = std::rint(value);
    constexpr auto lowest = std::numeric_limits<std::int16_t>::min();
    constexpr auto highest = std::numeric_limits<std::int16_t>::max();
    if (whole <= lowest) {
        return lowest;
    }
    if (whole >= highest) {
        return highest;
    }
    return static_cast<std::int16_t>(whole);
}

} // namespace report
