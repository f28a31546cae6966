// Whether a record's text is UTF-8. What passes, Python 2.7 decodes to the
// same characters; the check is stricter in one place: the interpreter
// decodes an encoded surrogate (ED A0 80 to ED BF BF) to a lone surrogate,
// which is no character, and the check refuses it.
#pragma once

#include <string_view>

namespace kalvo::uebungsset {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing beyond U+10FFFF. ASCII passes.
bool is_utf8(std::string_view text);

}  // namespace kalvo::uebungsset
