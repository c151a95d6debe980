/*
 * Reads the number texts of a settings page into record fields that are float or int32. The kind
 * of each target chooses integer or decimal parsing. storePageNumbers reads all texts before
 * storing any of them. storePageNumbersOrZero stores field by field, zeroing each target first,
 * and carries on past refusals.
 */
#include "settings/page_fields.h"

#include "model/german_numbers.h"

#include <vector>

namespace orv {

namespace {

using ReadNumber = std::variant<float, std::int32_t>;

// The number a text reads as, of the kind of its target, or the refusal.
std::variant<ReadNumber, QString> readNumber(const PageNumber& number, const PageNumberReading& reading)
{
    // An int32 target is read with parseInteger and, on refusal, always gets the integer message
    // naming the text.
    if (std::holds_alternative<std::int32_t*>(number.target)) {
        if (const auto v = parseInteger(number.text, reading.allowSign))
            return ReadNumber{*v};
        return integerConversionMessage(number.text);
    }
    const auto v = parseDecimal(number.text, reading.allowSign);
    if (!v)
        return reading.decimalRefusalNamesText ? decimalConversionMessage(number.text) : extraCommaMessage();
    if (!reading.decimalsKeptAs)
        return ReadNumber{*v};
    // The value is formatted with the page's pattern and read back, so the stored value equals
    // what the page shows. If that read-back fails, the unrounded value is kept.
    return ReadNumber{parseDecimal(formatNumber(reading.decimalsKeptAs, *v), true).value_or(*v)};
}

void store(const RecordNumber& target, const ReadNumber& value)
{
    // readNumber chose the value's kind from this same target, so the alternatives always match
    // and std::get cannot throw.
    if (auto* single = std::get_if<float*>(&target))
        **single = std::get<float>(value);
    else
        *std::get<std::int32_t*>(target) = std::get<std::int32_t>(value);
}

} // namespace

std::optional<PageNumberProblem> storePageNumbers(std::span<const PageNumber> numbers,
                                                  const PageNumberReading& reading)
{
    // Values are collected first and stored in a second pass, so a refusal at any position returns
    // before any target is touched.
    std::vector<ReadNumber> values;
    values.reserve(numbers.size());
    for (const PageNumber& number : numbers) {
        auto read = readNumber(number, reading);
        if (auto* refusal = std::get_if<QString>(&read))
            return PageNumberProblem{number.field, *refusal};
        values.push_back(std::get<ReadNumber>(read));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i)
        store(numbers[i].target, values[i]);
    return std::nullopt;
}

std::optional<PageNumberProblem> storePageNumbersOrZero(std::span<const PageNumber> numbers,
                                                        const PageNumberReading& reading)
{
    std::optional<PageNumberProblem> problem;
    for (const PageNumber& number : numbers) {
        const bool isInteger = std::holds_alternative<std::int32_t*>(number.target);
        // Each target is set to 0 before its text is read, so an empty or refused text leaves 0
        // instead of the old value.
        const ReadNumber zero = isInteger ? ReadNumber{std::int32_t{0}} : ReadNumber{0.0f};
        store(number.target, zero);
        if (number.text.isEmpty())
            continue;
        const auto read = readNumber(number, reading);
        if (const auto* value = std::get_if<ReadNumber>(&read))
            store(number.target, *value);
        else if (!problem)
            problem = PageNumberProblem{number.field, std::get<QString>(read)};
    }
    return problem;
}

} // namespace orv
