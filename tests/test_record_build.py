"""What the record compiler makes of a record text: a mistake fails the
build at the line where it stands and leaves no data behind; its UTF-8
check takes what Python 2.7 decodes, less encoded surrogates; a record of
any shape within the notation's bounds builds without warnings and imports
intact."""
import importlib
import os
import re
import unittest

from lesson_support import BUILD_DIR, CMAKE, SEATS, TESTS_DIR, UTF8_CHECK, command_output, install_host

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

# Texts in hex, what they are, whether the record compiler's check takes
# them, and what Python 2.7 decodes them to (None: it refuses them too).
# Where the check is stricter than the interpreter, the text is surrogates.
UTF8_TEXTS = [
    ('7F', 'U+007F, the last one-byte form', True, u'\x7f'),
    ('C2 80', 'U+0080, the first two-byte form', True, u'\x80'),
    ('DF BF', 'U+07FF, the last two-byte form', True, u'\u07ff'),
    ('E0 A0 80', 'U+0800, the first three-byte form', True, u'\u0800'),
    ('ED 9F BF', 'U+D7FF, just below the surrogates', True, u'\ud7ff'),
    ('EE 80 80', 'U+E000, just above the surrogates', True, u'\ue000'),
    ('EF BF BF', 'U+FFFF, the last three-byte form', True, u'\uffff'),
    ('F0 90 80 80', 'U+10000, the first four-byte form', True, u'\U00010000'),
    ('F4 8F BF BF', 'U+10FFFF, the last code point', True, u'\U0010ffff'),
    ('43 61 66 C3 A9 20 E2 82 AC 20 F0 9F 82 A1', 'one of each length in a row', True,
     u'Caf\xe9 \u20ac \U0001f0a1'),
    # overlong forms
    ('C0 80', 'U+0000 in two bytes', False, None),
    ('C1 BF', 'U+007F in two bytes', False, None),
    ('E0 80 80', 'U+0000 in three bytes', False, None),
    ('E0 9F BF', 'U+07FF in three bytes', False, None),
    ('F0 80 80 80', 'U+0000 in four bytes', False, None),
    ('F0 8F BF BF', 'U+FFFF in four bytes', False, None),
    # leads of no sequence
    ('F5 80 80 80', 'an F5 lead', False, None),
    ('F7 BF BF BF', 'an F7 lead', False, None),
    ('F8 88 80 80 80', 'a five-byte form', False, None),
    ('FC 84 80 80 80 80', 'a six-byte form', False, None),
    ('FE', 'an FE byte', False, None),
    ('FF', 'an FF byte', False, None),
    ('F4 90 80 80', 'U+110000, beyond the last code point', False, None),
    # encoded surrogates, which the interpreter decodes
    ('ED A0 80', 'U+D800, the first surrogate', False, u'\ud800'),
    ('ED AF BF', 'U+DBFF, the last high surrogate', False, u'\udbff'),
    ('ED B0 80', 'U+DC00, the first low surrogate', False, u'\udc00'),
    ('ED BF BF', 'U+DFFF, the last surrogate', False, u'\udfff'),
    ('ED A0 BC ED B2 A1', 'U+1F0A1 as a surrogate pair, each half encoded', False, u'\ud83c\udca1'),
    # continuation bytes out of place
    ('80', 'a continuation byte alone', False, None),
    ('BF', 'the last continuation byte alone', False, None),
    ('41 80 42', 'a continuation byte between ASCII', False, None),
    ('C3 A9 A9', 'a continuation byte after a whole sequence', False, None),
    # sequences cut short
    ('C3', 'a two-byte form cut short at the end', False, None),
    ('E2 82', 'a three-byte form cut short at the end', False, None),
    ('41 F0 9F 82', 'a four-byte form cut short at the end after ASCII', False, None),
    ('C3 41', 'a two-byte form cut short by ASCII', False, None),
    ('E2 82 41', 'a three-byte form cut short by ASCII', False, None),
    ('F0 9F 82 41', 'a four-byte form cut short by ASCII', False, None),
]


def text_bytes(hex_text):
    return bytes(bytearray.fromhex(hex_text))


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


class Utf8Check(unittest.TestCase):
    def test_each_text_gets_its_verdict(self):
        texts = [hex_text.replace(' ', '') for hex_text, _, _, _ in UTF8_TEXTS]
        returncode, out = command_output([UTF8_CHECK] + texts)
        self.assertEqual(returncode, 0, out)
        verdicts = out.splitlines()
        self.assertEqual(len(verdicts), len(UTF8_TEXTS), out)
        wrong = ['%s (%s): %s' % (hex_text, what, verdict)
                 for (hex_text, what, utf8, _), verdict in zip(UTF8_TEXTS, verdicts)
                 if verdict != ('utf8' if utf8 else 'not utf8')]
        self.assertEqual(wrong, [], '\n'.join(wrong))

    def test_the_interpreter_decodes_the_texts_as_expected(self):
        """Each text the check takes decodes to its characters; only
        surrogates does it refuse where the interpreter decodes them."""
        wrong = []
        for hex_text, what, utf8, expected in UTF8_TEXTS:
            try:
                decoded = text_bytes(hex_text).decode('utf-8')
            except UnicodeDecodeError:
                decoded = None
            if decoded != expected:
                wrong.append('%s (%s): %r, not %r' % (hex_text, what, decoded, expected))
            elif utf8 and expected is None:
                wrong.append('%s (%s): taken, but the interpreter refuses it' % (hex_text, what))
            elif not utf8 and expected is not None and not all(u'\ud800' <= c <= u'\udfff' for c in expected):
                wrong.append('%s (%s): refused, but the interpreter decodes it to characters' % (hex_text, what))
        self.assertEqual(wrong, [], '\n'.join(wrong))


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
