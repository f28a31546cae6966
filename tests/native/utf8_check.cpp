// The record compiler's UTF-8 check as a command: each argument a text in
// hex, two digits a byte; prints "utf8" or "not utf8" for each, one a line.
#include <cstdio>
#include <string>
#include <string_view>

#include "utf8.hpp"

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    for (int a = 1; a < argc; ++a) {
        std::string_view hex = argv[a];
        std::string text;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
            int high = hex_digit(hex[i]), low = hex_digit(hex[i + 1]);
            if (high < 0 || low < 0) break;
            text += static_cast<char>(high * 16 + low);
        }
        if (text.size() * 2 != hex.size()) {
            std::fprintf(stderr, "not a text in hex: %s\n", argv[a]);
            return 2;
        }
        // Continuation bytes lie beyond the text's end, so that a check
        // reading past it would take a sequence cut short there.
        std::string buffer = text + "\x80\x80\x80";
        bool utf8 = kalvo::uebungsset::is_utf8(std::string_view(buffer.data(), text.size()));
        std::puts(utf8 ? "utf8" : "not utf8");
    }
    return 0;
}
