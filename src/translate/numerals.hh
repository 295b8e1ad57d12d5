#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tenji {

// A number as the text writes it (ASCII or full-width digits, kanji numerals, or both: 2026,
// ２０２６, 二〇二六, 二千二十六, 3万5千) in kana braille: ASCII digits, with ',' and '.' kept
// between digits, and 万, 億, 兆 as マン, オク, チョー with a blank before the digits that
// follow them (3マン 5000). Nothing when the text is not a number alone.
std::optional<std::string> NumberKanaOf(std::string_view written);

// True when every character of the text is a digit, a kanji numeral or a unit (十, 万, ...).
bool IsNumeralText(std::string_view written);

// The value of such a number when it is a whole number below 万, for the words whose number is
// read the native way (一つ, 三日, 二人).
std::optional<int> SmallNumberValueOf(std::string_view written);

// The kana of a number and the counter after it when the two are read the native way: 1 and 2
// people (ヒトリ, フタリ), the days of the month 1 to 10, 14, 20 and 24 (ツイタチ after a month,
// フツカ, ..., トオカ, 14カ, ハツカ, 24カ), one to nine things (ヒトツ ... ココノツ).
// Nothing when the pair is read as digits and counter (3ニン, 15ニチ).
std::optional<std::string> NativeCountOf(int value, std::string_view counter, bool afterMonth);

// The kana of a counter after a number as the number changes its sound: 1ポン, 3ボン, 2ホン;
// 3プン, 5フン; 3ガイ; 3ゲン. `numberKana` is the number in kana braille (digits), `counter` the
// counter as written, `reading` its own reading. The reading as it is for any other counter.
std::string CounterKanaAfter(std::string_view numberKana, std::string_view counter,
                             std::string_view reading);

}  // namespace tenji
