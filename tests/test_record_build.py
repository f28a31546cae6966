"""What the record compiler makes of a record text: a mistake fails the
build at the line where it stands and leaves no data behind; a record of
any shape within the notation's bounds builds without warnings and imports
intact."""
import importlib
import os
import re
import unittest

from lesson_support import BUILD_DIR, CMAKE, SEATS, TESTS_DIR, command_output, install_host

# Each case a broken text of its own (tests/native/broken_records/), built
# as a target of its own: the line the build names and what it says.
MISTAKES = [
    ('dict_key_twice', 8, 'key given twice in one dict'),
    ('egal_seat_twice', 9, 'key given twice in one dict'),
    ('unicode_not_utf8', 8, 'a unicode text must be valid UTF-8'),
    ('bytes_not_utf8', 8, "a byte string's bytes beyond ASCII must be UTF-8"),
    ('vulnerability_v7', 8, 'a vulnerability is V0, V1, V2 or V3'),
    ('step_five_cards', 8, 'a step plays one to four cards'),
    ('sets_run_short', 10, 'the "Kurs Einsteiger" run is never shorter than the "klassisch" one'),
    ('stamp_eight_fields', 7, 'stamp takes 9 values, not 8'),
    # the bounds, on texts made when the record compiler starts
    ('too_many_items', 9, 'a list holds at most 65535 items'),
    ('too_many_constants', 9, 'more than 65536 constants in one record (each distinct string, integer and stamp, '
                              "the module's own names, True, False and None)"),
    ('beyond_last_line', 65536, 'a value beyond line 65535 of the hand file'),
    ('nested_too_deep', 517, 'values nest deeper than 500 levels'),
]


def build(target):
    """(return code, everything the build printed)"""
    return command_output([CMAKE, '--build', BUILD_DIR, '--target', target])


def data_path(target):
    return os.path.join(BUILD_DIR, 'lesson_data', target + '_data.cpp')


def plain_host():
    install_host({'Rank': range(13), 'Suit': range(4), 'Direction': list(SEATS), 'Vulnerable': range(4)},
                 {'Card': lambda rank, suit: (rank, suit)})


def names_broken_text(out, target, line, message):
    """Whether the build's output holds the error line for this broken
    text, its path as the build gave it to the compiler (absolute, and
    holding blanks if the checkout's path does)."""
    error = re.compile(r'^(.+):%d: error: %s$' % (line, re.escape(message)), re.M)
    text = os.path.join(TESTS_DIR, 'native', 'broken_records', target + '.cpp')
    return any(os.path.isabs(path) and os.path.exists(path) and os.path.samefile(path, text)
               for path in error.findall(out))


class BrokenRecordTexts(unittest.TestCase):
    def test_each_mistake_fails_the_build_at_its_line(self):
        wrong = []
        for target, line, message in MISTAKES:
            returncode, out = build(target)
            named = names_broken_text(out, target, line, message)
            if returncode == 0 or not named or os.path.exists(data_path(target)):
                wrong.append('%s (return code %d):\n%s' % (target, returncode, out[-1500:]))
        self.assertEqual(wrong, [], '\n\n'.join(wrong))


class RecordShapes(unittest.TestCase):
    def test_a_long_list_and_deep_nesting_import_intact(self):
        plain_host()
        record = importlib.import_module('long_and_deep').long_and_deep
        deep = [SEATS[i % 4] for i in range(320)]
        for _ in range(20):
            deep = [{'d': deep}]
        self.assertEqual(record, {'long': range(320), 'deep': deep})

    def test_a_record_without_integers_stamps_or_texts_builds_without_warnings(self):
        # written afresh, so that its data is compiled in this build
        if os.path.exists(data_path('bare_record')):
            os.remove(data_path('bare_record'))
        returncode, out = build('bare_record')
        self.assertEqual(returncode, 0, out)
        self.assertIn('bare_record_data.cpp', out)
        self.assertNotIn('warning', out.lower(), out)
        plain_host()
        record = importlib.import_module('bare_record').bare_record
        self.assertEqual(record, {'name': 'bare', 'teiler': 'N', 'karten': [(12, 3), (11, 1)],
                                  'schalter': (True, False, None), 'hinweise': {'E': 'egal', 'W': 'egal'},
                                  'leer': []})


if __name__ == '__main__':
    unittest.main()
