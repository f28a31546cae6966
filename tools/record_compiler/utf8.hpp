// Whether a record's text is UTF-8, as the interpreter will decode it.
#pragma once

#include <string_view>

namespace kalvo::uebungsset {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing beyond U+10FFFF. ASCII passes.
bool is_utf8(std::string_view text);

}  // namespace kalvo::uebungsset
