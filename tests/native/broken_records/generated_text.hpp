// Pieces of record texts too long to write out, made when the record
// compiler starts.
#pragma once

#include <cstddef>
#include <string>

inline std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// "from from+1 ... to-1"
inline std::string counted(long from, long to) {
    std::string text;
    for (long n = from; n < to; ++n) text += std::to_string(n) + " ";
    return text;
}
