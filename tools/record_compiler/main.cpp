// The record compiler: built from one hand file, it parses the hand's
// record text and writes the module's data as C++ source.
//
//   handN_record_compiler OUTPUT.cpp
//
// A text with a mistake fails with "<hand file>:<line>: error: <what>", the
// hand file's path as the build gave it to the compiler.
#include "lesson_module.hpp"
#include "module_source.hpp"
#include "record_constants.hpp"
#include "record_notation.hpp"
#include "tape.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

using namespace kalvo::uebungsset;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.cpp\n";
        return 2;
    }
    const LessonToCompile& lesson = lesson_to_compile();
    const LessonSource& source = lesson.source;
    std::string generated;
    try {
        if (std::string(lesson.entry_name) != source.short_name)
            throw NotationError(source.first_line, "the entry point is named after the module's short name");
        Node record = parse_record(source.text, source.first_line);
        RecordConstants constants(frame_strings(source.short_name), record);
        Tape tape = write_tape(record, constants);
        generated = module_source({source.short_name, lesson.hand_file}, constants, tape);
    } catch (const NotationError& error) {
        std::cerr << lesson.hand_file << ":" << error.line << ": error: " << error.what() << "\n";
        std::remove(argv[1]);   // an earlier run's output is not this text's
        return 1;
    }
    // Written only once complete, so that a failed run leaves no output
    // that a later build could take for current.
    std::ofstream out(argv[1], std::ios::binary);
    out << generated;
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot write\n";
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
