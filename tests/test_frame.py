"""The initialisation frame: version check, star imports, failure path and
traceback entries.

Failing imports run in this interpreter: Python 2.7 leaves a failed
extension module in sys.modules, half made, and a plain import hands that
back without running the entry point, so import_hand removes it first.
Anything that must succeed, or needs a clean process, runs in a fresh
interpreter (once imported, a module's dict is kept per file path and
handed out in place of running the entry point again).
"""
import os
import re
import sys
import types
import unittest

from lesson_support import (FAKE_VERSION_LIB, HOST_DIR, PACKAGE, SUPPORT_MODULE, TESTS_DIR, counting_vocabulary, failed_import,
                            fresh_json, import_hand, install_host, lesson_entries, module, preloading,
                            vocabulary_without)

HAND1_SOURCE = os.path.join(TESTS_DIR, '..', 'kalvo', 'uebungsset', 'hand1.cpp')
ENTRY_NAME = 'init kalvo.uebungsset.hand1'
LOCATED = re.compile(r'^init kalvo\.uebungsset\.hand1 \(e:\\py\\kalvo\\uebungsset\\hand1:(\d+)\)$')


def hand1_line(text):
    with open(HAND1_SOURCE) as source:
        return [n for n, line in enumerate(source, 1) if text in line][0]


def set_switch(value):
    support = sys.modules.setdefault(SUPPORT_MODULE, types.ModuleType(SUPPORT_MODULE))
    if value is None:
        support.__dict__.pop('cline_in_traceback', None)
    else:
        support.cline_in_traceback = value
    return support


class NoDict(object):
    __slots__ = ()


class VersionCheck(unittest.TestCase):
    SHOW = '''
import json, sys, warnings
sys.path.insert(0, %r)
with warnings.catch_warnings(record=True) as caught:
    warnings.simplefilter('always')
    import kalvo.uebungsset.hand1 as m
print json.dumps([[str(w.message), w.category.__name__] for w in caught] + [len(m.hand1)])
''' % HOST_DIR

    def interpreter(self, version):
        return dict(preloading(FAKE_VERSION_LIB), KALVO_FAKE_VERSION=version)

    def test_warning_only_when_first_or_third_character_differs(self):
        warning = "compiletime version 2.7 of module 'kalvo.uebungsset.hand1' does not match runtime version %s"
        cases = [('2.7.18 (default)', []), ('2x7.3', []), ('2.6.9 (old)', [warning % '2.6']),
                 ('3.7.1', [warning % '3.7']), ('2.8', [warning % '2.8'])]
        for version, warnings in cases:
            result = fresh_json(self.SHOW, env=self.interpreter(version))
            self.assertEqual(result, [[w, 'RuntimeWarning'] for w in warnings] + [50], version)

    def test_warning_as_error_fails_without_an_entry(self):
        code = '''
import json, sys, traceback
sys.path.insert(0, %r)
try:
    import kalvo.uebungsset.hand1
except RuntimeWarning as error:
    files = [entry[0] for entry in traceback.extract_tb(sys.exc_info()[2])]
    print json.dumps([str(error), files[-1], 'kalvo.uebungsset.hand1' in sys.modules])
''' % HOST_DIR
        result = fresh_json(code, env=self.interpreter('2.6.9'), python_args=['-W', 'error'])
        self.assertEqual(result, ["compiletime version 2.7 of module 'kalvo.uebungsset.hand1' does not match "
                                  "runtime version 2.6", '<string>', False])


class StarImport(unittest.TestCase):
    """Every host here lacks Card, so the record fails at its first card
    and the names the star imports copied stay visible on the module."""

    def copied(self):
        return vars(sys.modules[PACKAGE + '.hand1'])

    def test_names_copied(self):
        rest = vocabulary_without('Card')
        with_all = module('symbols', dict(rest, _hidden=1, Other=2, __all__=['_hidden'] + sorted(rest)))
        without_all = module('symbols', dict(rest, _private=1, Other=2))
        cases = [(with_all, {'_hidden': True, 'Other': False}),
                 (without_all, {'_private': False, 'Other': True})]
        for symbols, expected in cases:
            install_host(symbols, {'Marker': 'card'})
            error, entries = failed_import('hand1')
            self.assertEqual(str(error), "name 'Card' is not defined")
            names = self.copied()
            self.assertEqual(dict((name, name in names) for name in expected), expected)
            self.assertTrue(set(rest) <= set(names))

    def test_later_module_wins(self):
        install_host(dict(vocabulary_without('Card'), Marker='symbols'), {'Marker': 'card'})
        failed_import('hand1')
        self.assertEqual(self.copied()['Marker'], 'card')

    def test_failing_star_imports(self):
        rest = vocabulary_without('Card')
        cases = [
            ('no __all__, no __dict__', NoDict(), {}, ImportError,
             'from-import-* object has no __dict__ and no __all__', 2),
            ('card without either', rest, NoDict(), ImportError,
             'from-import-* object has no __dict__ and no __all__', 3),
            ('__all__ names a missing attribute', module('symbols', dict(rest, __all__=['Rank', 'Gone'])), {},
             AttributeError, "'module' object has no attribute 'Gone'", 2),
            ('__all__ not a sequence', module('symbols', dict(rest, __all__=5)), {}, TypeError,
             "'int' object does not support indexing", 2),
            ('__all__ holds a non-string', module('symbols', dict(rest, __all__=[5])), {}, TypeError,
             'attribute name must be string, not \'int\'', 2),
            ('reserved type name', module('symbols', dict(rest, _DateStamp=1, __all__=['_DateStamp'])), {},
             TypeError, 'Cannot overwrite C type _DateStamp', 2),
        ]
        for label, symbols, card, error_type, message, line in cases:
            install_host(module('symbols', {}), module('card', {}))
            sys.modules['symbols'] = symbols if not isinstance(symbols, dict) else module('symbols', symbols)
            sys.modules['card'] = card if not isinstance(card, dict) else module('card', card)
            error, entries = failed_import('hand1')
            self.assertEqual((type(error), str(error)), (error_type, message), label)
            self.assertEqual([(e[0], e[1], e[2]) for e in entries], [('uebungsset\\hand1', line, ENTRY_NAME)], label)
            if line == 2:
                self.assertNotIn('Rank', self.copied(), label + ': nothing of symbols is copied')

    def test_missing_card_module_keeps_the_names_of_symbols(self):
        install_host(vocabulary_without('Card'), {})
        del sys.modules['card']
        error, entries = failed_import('hand1')
        self.assertEqual((type(error), str(error)), (ImportError, 'No module named card'))
        self.assertEqual(entries[0][1], 3)
        self.assertIn('Rank', self.copied())


class TracebackEntries(unittest.TestCase):
    def fail_at_first_card(self):
        install_host({}, vocabulary_without('Card'))
        return failed_import('hand1')

    def test_switch_decides_the_location_suffix(self):
        class Untestable(object):
            def __nonzero__(self):
                raise ValueError('no truth')

        first_card = hand1_line('"leadost"')
        cases = [(None, False), (False, False), (True, True), (1, True), ([], False), (Untestable(), False)]
        for switch, located in cases:
            support = set_switch(switch)
            error, entries = self.fail_at_first_card()
            self.assertEqual(str(error), "name 'Card' is not defined", repr(switch))
            self.assertEqual(len(entries), 1)
            file_name, line, name, code = entries[0]
            self.assertEqual((file_name, line), ('uebungsset\\hand1', 4))
            if located:
                self.assertEqual(int(LOCATED.match(name).group(1)), first_card, name)
            else:
                self.assertEqual(name, ENTRY_NAME, repr(switch))
            if switch is None:
                self.assertIs(support.cline_in_traceback, False)

    def test_code_objects_are_cached_per_line_or_location(self):
        set_switch(False)
        plain = [self.fail_at_first_card()[1][0][3] for _ in range(2)]
        self.assertIs(plain[0], plain[1])
        set_switch(True)
        located = [self.fail_at_first_card()[1][0][3] for _ in range(2)]
        self.assertIs(located[0], located[1])
        self.assertIsNot(located[0], plain[0])
        install_host({}, vocabulary_without(Direction=None))
        elsewhere = failed_import('hand1')[1][0]
        self.assertIsNot(elsewhere[3], located[0])
        self.assertEqual(int(LOCATED.match(elsewhere[2]).group(1)), hand1_line('"teiler"'))
        set_switch(False)

    def test_located_entries_of_the_two_imports_keep_their_lines(self):
        """The same failing place in the import of `symbols` and of `card`
        must not share a cached code object: each keeps its source line."""
        rest = vocabulary_without('Card')
        missing_name = lambda name: module(name, dict(rest, __all__=['Rank', 'Gone']))
        hosts = {2: (missing_name('symbols'), module('card', {})),
                 3: (module('symbols', rest), missing_name('card'))}
        for order in ([2, 3], [3, 2]):
            set_switch(True)
            seen = []
            for line in order:
                symbols, card = hosts[line]
                install_host(symbols, card)
                error, entries = failed_import('hand1')
                self.assertEqual(str(error), "'module' object has no attribute 'Gone'")
                located = LOCATED.match(entries[0][2])
                self.assertTrue(located, entries[0][2])
                seen.append((entries[0][1], entries[0][3].co_firstlineno, located.group(1)))
            self.assertEqual([s[:2] for s in seen], [(line, line) for line in order], order)
            self.assertNotEqual(seen[0][2], seen[1][2], order)
        set_switch(False)

    def test_globals_of_the_entry_are_the_module_dict(self):
        set_switch(False)
        install_host({}, vocabulary_without('Card'))
        try:
            import_hand('hand1')
        except NameError:
            tb = sys.exc_info()[2]
            while tb.tb_next:
                tb = tb.tb_next
            self.assertIs(tb.tb_frame.f_globals, vars(sys.modules[PACKAGE + '.hand1']))


class Retry(unittest.TestCase):
    def test_import_after_a_failure_runs_again_and_releases_what_it_replaces(self):
        result = fresh_json('''
import gc, json, sys
from lesson_support import counting_vocabulary, failed_import, import_hand, install_host
vocabulary = counting_vocabulary()
card = vocabulary.pop('Card')
install_host({}, vocabulary)
values = list(vocabulary.values())
def references():
    gc.collect()
    return [sys.getrefcount(values[i]) for i in range(len(values))]
before = references()
counts = []
for attempt in range(3):
    failed_import('hand1')
    counts.append([now - then for now, then in zip(references(), before)])
vocabulary['Card'] = card
install_host({}, vocabulary)
module = import_hand('hand1')
print json.dumps([counts, len(module.hand1), card.calls, module.__test__])
''')
        counts, keys, calls, test_dict = result
        # after each failure the module's dict holds its copied names once, and only once
        self.assertEqual(counts, [[1] * 4] * 3)
        self.assertEqual((keys, calls, test_dict), (50, 439, {}))


if __name__ == '__main__':
    unittest.main()
