// A record without integers, stamps or unicode texts, so that the module's
// data has no tables of them.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"bare_record", __LINE__, R"lesson({
  "name": "bare",
  "teiler": N,
  "karten": [AS KD],
  "schalter": (True False None),
  "hinweise": egal(E W),
  "leer": [],
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(bare_record, lesson)
