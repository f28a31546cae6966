"""What the built modules and their sources must keep: one export per
module, record texts within the Windows compiler's limits."""
import os
import re
import unittest

from lesson_support import TESTS_DIR, built_hands, dynamic_symbols, module_path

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

    def symbols(self, hand, which):
        try:
            return dynamic_symbols(module_path(hand), which)
        except OSError:
            self.skipTest('nm not found')

    def test_each_module_exports_its_entry_point_only(self):
        for hand in built_hands():
            self.assertEqual(self.symbols(hand, 'defined'), ['init' + hand])

    def test_modules_bring_no_allocator_of_their_own(self):
        """An import makes Python objects only: the record is read when the
        module is built, so no module calls the C or C++ allocators."""
        allocators = set(['malloc', 'calloc', 'realloc', '_Znwm', '_Znam', '_Znwj', '_Znaj',
                          '_ZnwmRKSt9nothrow_t', '_ZnamRKSt9nothrow_t'])
        for hand in built_hands():
            self.assertEqual(set(self.symbols(hand, 'undefined')) & allocators, set(), hand)


if __name__ == '__main__':
    unittest.main()
