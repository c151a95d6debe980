#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace orv {

// The record field a page's number text is stored into: a Single or an Int32.
using RecordNumber = std::variant<float*, std::int32_t*>;

// One number text of a settings page; `field` is the page's own id of it, handed back when it is refused.
struct PageNumber
{
    int field = 0;
    QString text;
    RecordNumber target;
};

struct PageNumberProblem
{
    int field = 0;
    QString message;
};

// How a page reads its number texts.
struct PageNumberReading
{
    // A leading "-" is admitted.
    bool allowSign = true;
    // A decimal text that does not read is refused naming the text, or else with the extra-comma message.
    // An integer text is always refused naming it.
    bool decimalRefusalNamesText = true;
    // The formatNumber pattern that decimal values are kept rounded to, as the page shows them; none keeps
    // them as read.
    const char* decimalsKeptAs = nullptr;
};

// Reads every text in the given order and stores the numbers only when all of them read, so a refused page
// never leaves half of its values changed. The problem is the first text that does not read.
std::optional<PageNumberProblem> storePageNumbers(std::span<const PageNumber> numbers,
                                                  const PageNumberReading& reading);

// Stores every number: an empty text as 0 without a word, a text that does not read as 0 too, and the first
// of those is the problem.
std::optional<PageNumberProblem> storePageNumbersOrZero(std::span<const PageNumber> numbers,
                                                        const PageNumberReading& reading);

} // namespace orv
