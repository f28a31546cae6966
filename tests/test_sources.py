"""What the built modules and their sources must keep for the other target:
one export per module, record texts within the Windows compiler's limits."""
import os
import re
import subprocess
import unittest

from lesson_support import BUILD_DIR, TESTS_DIR, built_hands

SOURCE_DIR = os.path.join(TESTS_DIR, '..', 'kalvo', 'uebungsset')
# The Windows compiler takes at most 16380 bytes in one literal piece and
# 65535 after joining adjacent pieces.
PIECE_LIMIT = 16380
TEXT_LIMIT = 65535


def literal_pieces(source):
    return re.findall(r'R"lesson\((.*?)\)lesson"', source, re.S)


class Sources(unittest.TestCase):
    def test_record_texts_fit_the_windows_compiler(self):
        for hand in built_hands():
            with open(os.path.join(SOURCE_DIR, hand + '.cpp')) as source:
                pieces = literal_pieces(source.read())
            self.assertTrue(pieces, hand)
            self.assertTrue(all(len(piece) < PIECE_LIMIT for piece in pieces), hand)
            self.assertLess(sum(len(piece) for piece in pieces), TEXT_LIMIT, hand)

    def test_each_module_exports_its_entry_point_only(self):
        for hand in built_hands():
            path = os.path.join(BUILD_DIR, 'kalvo', 'uebungsset', hand + '.so')
            try:
                out = subprocess.check_output(['nm', '-D', '--defined-only', path])
            except OSError:
                self.skipTest('nm not found')
            self.assertEqual([line.split()[-1] for line in out.splitlines()], ['init' + hand])


if __name__ == '__main__':
    unittest.main()
