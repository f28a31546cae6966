"""Every libpython call (and every operator new) that a lesson module makes
while it is imported, failed in turn.

An interposer preloaded ahead of libpython (native/fault_calls/) counts
the calls made from a hand's shared library and fails the armed one. For
each hand a clean import logs its calls; each call K of that log is then
failed in an import of its own, and checked: the exception the import
raises, the module's traceback entry (source line, plain or located name,
cached code object), what is bound on the module, that nothing the import
made outlives it (the references to the host modules and their values, to
the built-in module and its `__import__` and to the exception types are
as before, and what each host import handed to `__import__` is released),
and a retry without faults that must build the complete record again. In
one scenario each failure is made twice, and the second must leave no more
objects for the collector, nor references to None, True and False, than
the first (those counts depend on the frames that take them, so each is
compared with its count at the same place).

The phase of call K, and so the source line its failure must report, is
read from the clean log by the calls that begin each step: the module's
creation, the nine-integer tuples, the one-item list and `__import__` fetch
of each host import, the presized record dict, and the `__test__` dict.

Each hand runs in interpreters of its own, in parallel: one for each
scenario that fails every call, then one for each call that only a first
import makes, and one for each scenario that fails calls of the failure
path itself.
"""
import __builtin__
import collections
import gc
import imp
import json
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import types
import unittest
import warnings

from lesson_support import (FAKE_VERSION_LIB, FAULT_CALLS_LIB as INTERPOSER, PACKAGE, SUPPORT_MODULE, Item,
                            built_hands, dynamic_symbols, figures, lesson_entries, module_path, preloading)

Scenario = collections.namedtuple('Scenario', 'name silent switch calls version repeated')
# calls: 'every' fails each call of a steady-state import, all in one
# interpreter; 'first' each call that only a process's first import makes,
# in a fresh interpreter each; 'path' each call of the failure path after a
# first failure. switch: the value of cline_in_traceback, None for absent.
# version: the interpreter version the module sees, when not its own.
# repeated: each failure is made twice, and the second must leave no more
# objects for the collector, nor references to None, True and False, than
# the first.
SCENARIOS = [
    Scenario('MemoryError', silent=False, switch=None, calls='every', version=None, repeated=True),
    Scenario('located entries', silent=False, switch=True, calls='every', version=None, repeated=False),
    Scenario('no exception set', silent=True, switch=None, calls='every', version=None, repeated=False),
    Scenario('version warning', silent=False, switch=None, calls='every', version='2.6.9', repeated=False),
    Scenario('first import', silent=False, switch=None, calls='first', version=None, repeated=False),
    Scenario('failure path, plain', silent=False, switch=None, calls='path', version=None, repeated=False),
    Scenario('failure path, located', silent=False, switch=True, calls='path', version=None, repeated=False),
]
SCENARIO = dict((s.name, s) for s in SCENARIOS)

# The phases of an import and the source line a failure in each reports;
# None: no entry, the module or its dict does not exist yet. (Labels with a
# blank: no interned string of a record can be one of them.)
PHASE_LINES = collections.OrderedDict([
    ('before the module', None), ('before the module dict', None), ('the frame', 1), ('date stamps', 4),
    ('import of symbols', 2), ('import of card', 3), ('the record', 4), ('binding __test__', 1)])
ALLOCATIONS = ('operator new', 'operator new[]')
MAX_REPORTED = 25


class LogNotUnderstood(Exception):
    pass


def call_name(line):
    """'PyList_New 1' -> 'PyList_New'; 'operator new 24' -> 'operator new'."""
    for name in ALLOCATIONS:
        if line.startswith(name + ' '):
            return name
    return line.split(' ', 1)[0]


def call_hint(line):
    rest = line[len(call_name(line)):]
    return rest[1:] if rest else None


def classify(log, hand, keys):
    """The phase of each call of a clean import's log."""
    def index(predicate, start=0, what=''):
        for i in range(start, len(log)):
            if predicate(i):
                return i
        raise LogNotUnderstood('no %s in the log of %s' % (what, hand))

    module = index(lambda i: call_name(log[i]).startswith('Py_InitModule4'), what='module creation')
    if log[module + 1:module + 2] != ['PyModule_GetDict']:
        raise LogNotUnderstood('the module dict is not fetched right after the module is made')
    imports = [i for i in range(len(log) - 1) if log[i] == 'PyList_New 1' and log[i + 1] == 'PyObject_GetAttr __import__']
    if len(imports) != 2:
        raise LogNotUnderstood('%d host imports in the log of %s' % (len(imports), hand))
    symbols, card = imports
    # the date stamps follow the last integer constant
    ints = [i for i in range(module, symbols) if call_name(log[i]) == 'PyInt_FromLong']
    if not ints:
        raise LogNotUnderstood('no integer constants in the log of %s' % hand)
    record = index(lambda i: log[i] == '_PyDict_NewPresized %d' % keys, card, 'record dict')
    test = len(log) - 2
    if log[test:] != ['PyDict_New', 'PyDict_SetItem __test__'] or log[test - 1] != 'PyDict_SetItem ' + hand:
        raise LogNotUnderstood('the log of %s does not end with binding the record and __test__' % hand)
    starts = [(0, 'before the module'), (module + 1, 'before the module dict'), (module + 2, 'the frame'),
              (ints[-1] + 1, 'date stamps'), (symbols, 'import of symbols'), (card, 'import of card'),
              (record, 'the record'), (test, 'binding __test__')]
    phases = []
    for (begin, phase), (end, _) in zip(starts, starts[1:] + [(len(log), None)]):
        phases.extend([phase] * (end - begin))
    return phases


def expected_error(hand, k, line, phase, silent):
    """(type name, message) that failing call k of the log must raise."""
    name = call_name(line)
    if name in ALLOCATIONS:
        return 'MemoryError', ''
    if not silent:
        return 'MemoryError', 'fault %d in %s' % (k, name)
    if phase == 'before the module':
        return 'ImportError', 'init %s.%s' % (PACKAGE, hand)
    return 'SystemError', 'error return without exception set'


def always_located(line, phase):
    """The built-in and runtime-support modules' fetches fail before the
    switch can be read: their entries carry the location whatever it says."""
    return phase == 'the frame' and call_name(line) == 'PyImport_AddModule'


# --- the interpreter under faults ----------------------------------------------

class LiveCard(object):
    """The host's Card: knows how many of its cards are alive."""
    __slots__ = ('rank', 'suit')
    live = 0

    def __init__(self, rank, suit):
        LiveCard.live += 1
        self.rank = rank
        self.suit = suit

    def __del__(self):
        type(self).live -= 1     # by its type: the module's globals may be gone at exit


def install_host():
    """`symbols` without __all__ (its public dict names are copied), `card`
    with one; Vulnerable is a dict, so its items come by PyObject_GetItem."""
    symbols = types.ModuleType('symbols')
    symbols.Rank = tuple(Item('rank', i) for i in range(13))
    symbols.Suit = tuple(Item('suit', i) for i in range(4))
    symbols.Direction = tuple(Item('seat', i) for i in range(4))
    symbols.Vulnerable = dict((i, Item('vuln', i)) for i in range(4))
    symbols._hidden = 'not copied'
    card = types.ModuleType('card')
    card.__all__ = ['Card']
    card.Card = LiveCard
    card.Other = 'not copied'
    for name in ('symbols', 'card', PACKAGE + '.symbols', PACKAGE + '.card'):
        sys.modules.pop(name, None)
    sys.modules['symbols'] = symbols
    sys.modules['card'] = card
    return symbols, card


def interned(text):
    """Whether a byte string is interned, read from its object without
    interning it (ob_sstate follows the size and the cached hash)."""
    import ctypes
    offset = 3 * ctypes.sizeof(ctypes.c_ssize_t) + ctypes.sizeof(ctypes.c_long)
    return ctypes.c_int.from_address(id(text) + offset).value != 0


def interned_strings(value, found):
    """The interned byte strings a record holds, keys and values."""
    if isinstance(value, str):
        if interned(value):
            found[value] = value
    elif isinstance(value, dict):
        for key, item in value.items():
            interned_strings(key, found)
            interned_strings(item, found)
    elif isinstance(value, (list, tuple)):
        for item in value:
            interned_strings(item, found)
    return found


Outcome = collections.namedtuple('Outcome', 'error message entries names in_modules count log switch complete')

# The exception types that an import sets or tests: watched with the host,
# the built-in module and its __import__.
EXCEPTION_TYPES = [MemoryError, SystemError, ImportError, NameError, AttributeError, IndexError, KeyError, TypeError]
SINGLETONS = [None, True, False]


# The locals dict and from-list that each host import of a lesson module
# handed to __import__: once the import is over, only this list may hold them.
HANDED = []


def recording_import(name, globals=None, locals=None, fromlist=None, level=-1, real_import=__builtin__.__import__):
    if fromlist == ['*']:
        HANDED.append((locals, fromlist))
    return real_import(name, globals, locals, fromlist, level)


def handed_still_held():
    """The locals dicts and from-lists handed to host imports that someone
    besides HANDED still holds; HANDED is emptied."""
    held = []
    while HANDED:
        locals_dict, from_list = HANDED.pop()
        # its name here and the argument of the call are all
        if sys.getrefcount(locals_dict) != 2:
            held.append(repr(locals_dict))
        if sys.getrefcount(from_list) != 2:
            held.append(repr(from_list))
    return held


class HandUnderFaults(object):
    """One hand, imported again and again in this interpreter."""

    def __init__(self, hand, progress):
        import ctypes
        self.faults = ctypes.CDLL(INTERPOSER)
        self.faults.fault_log.restype = ctypes.c_char_p
        self.hand = str(hand)
        self.name = PACKAGE + '.' + hand
        self.path = module_path(hand)
        self.figures = figures(hand)
        self.progress = progress
        self.failures = []
        self.extensions = None
        __import__(PACKAGE)     # the host imports are relative to the package first
        __builtin__.__import__ = recording_import
        symbols, card = install_host()
        # what an import reaches outside itself: the host modules and each
        # value taken from them, the built-in module and its __import__, the
        # exception types
        self.host = [symbols, card, symbols.Rank, symbols.Suit, symbols.Direction, symbols.Vulnerable, LiveCard]
        self.host += list(symbols.Rank + symbols.Suit + symbols.Direction) + list(symbols.Vulnerable.values())
        self.host += [__builtin__, recording_import] + EXCEPTION_TYPES
        self.watched = None
        self.baseline = None
        self.placed_counts = {}     # place -> counts that depend on where they are taken
        self.clean_log = None
        self.phases = None
        self.codes = {}             # cache key -> (code object, source line) seen in its entries

    # -- the interposer

    def arm(self, ks, silent=False):
        self.faults.fault_reset()
        self.faults.fault_silent(int(silent))
        for k in ks:
            self.faults.fault_arm(k)

    def log(self):
        return self.faults.fault_log().splitlines()

    # -- imports

    def set_switch(self, value):
        support = sys.modules.get(SUPPORT_MODULE)
        if support is not None:
            support.__dict__.pop('cline_in_traceback', None)
            if value is not None:
                support.cline_in_traceback = value

    def switch(self):
        support = sys.modules.get(SUPPORT_MODULE)
        return support.__dict__.get('cline_in_traceback', 'absent') if support is not None else 'absent'

    def forget_extension(self, module):
        """Python 2.7 keeps a copy of a loaded module's dict per file path and
        would hand it out in place of running the entry point again."""
        if self.extensions is None:
            self.extensions = self.extension_cache(module)
            gc.collect()    # the frames that the search met
        if self.extensions is None or self.extensions.pop(self.path, None) is None:
            raise AssertionError('extension cache of %s not found' % self.hand)

    def extension_cache(self, module):
        record = vars(module)[self.hand]
        for copy in gc.get_referrers(record):
            if type(copy) is dict and copy is not vars(module) and copy.get(self.hand) is record:
                for holder in gc.get_referrers(copy):
                    if type(holder) is dict and holder.get(self.path) is copy:
                        return holder
        return None

    def record_complete(self, module):
        record = vars(module).get(self.hand)
        return (isinstance(record, dict) and len(record) == self.figures['keys'] and
                LiveCard.live == self.figures['card_calls'])

    def complete(self, module):
        return (self.record_complete(module) and vars(module).get('__test__') == {} and
                vars(module).get('__builtins__') is __builtin__)

    def drop(self, module):
        sys.modules.pop(self.name, None)
        if module is not None:
            vars(module).clear()

    def clean_import(self):
        """A fault-free import: its log, and whether it built everything."""
        self.arm([])
        module = imp.load_dynamic(self.name, self.path)
        log = self.log()
        complete = self.complete(module)
        self.forget_extension(module)
        if self.watched is None:
            names = interned_strings(vars(module)[self.hand], {})
            for name in ('*', 'symbols', 'card', '__import__', 'cline_in_traceback', '__test__', self.hand,
                         'Card', 'Rank', 'Suit', 'Direction', 'Vulnerable'):
                names[name] = intern(name)
            names.pop('', None)     # the interpreter's one empty string, everyone's
            self.watched = self.host + sorted(names.values())
        self.drop(module)
        del module
        return log, complete

    def counts(self):
        # the switch, once set, is keyed by its interned name; the type
        # attribute cache holds a reference to each name it caches
        self.set_switch(None)
        sys._clear_type_cache()
        return [sys.getrefcount(o) for o in self.watched]

    def placed_changes(self, repeat):
        """The references to None, True and False and the number of objects
        the collector tracks: noted at the first making of a failure, and
        compared at the second. Every frame of the stack holds some of them,
        so each is compared with its count at the same place."""
        gc.collect()
        counts = [sys.getrefcount(o) for o in SINGLETONS] + [len(gc.get_objects())]
        # kept as a text and a tuple, which the collector does not track
        frame, place = sys._getframe(1), []
        while frame:
            place.append('%s:%d' % (frame.f_code.co_name, frame.f_lineno))
            frame = frame.f_back
        del frame
        place = ' '.join(place)
        if not repeat:
            self.placed_counts[place] = tuple(counts)
            return []
        last = self.placed_counts.pop(place)
        return [(name, before, after) for name, before, after in
                zip(['None', 'True', 'False', 'objects the collector tracks'], last, counts) if before != after]

    def attempt(self, ks, silent, switch):
        """Imports with calls ks failing; cleans up after a failure."""
        self.set_switch(switch)
        self.arm(ks, silent)
        try:
            module = imp.load_dynamic(self.name, self.path)
        except Exception:
            error, value, traceback = sys.exc_info()
            entries = [(e[1], e[2], e[3]) for e in lesson_entries(traceback)]
            del traceback
            sys.exc_clear()
            count, log = self.faults.fault_count(), self.log()
            module = sys.modules.get(self.name)
            # as one text: the names themselves are among the references counted
            names = ' '.join(sorted(set(vars(module)) - set(['__name__', '__doc__', '__package__']))) if module else ''
            complete = module is not None and self.record_complete(module)
            outcome = Outcome(error.__name__, str(value), entries, names, module is not None, count, log,
                              self.switch(), complete)
            self.drop(module)
            del module, value
            return outcome
        count, log = self.faults.fault_count(), self.log()
        self.forget_extension(module)
        self.drop(module)
        del module
        return Outcome(None, None, [], '', True, count, log, self.switch(), True)

    # -- checks

    def report(self, scenario, k, call, what, expected, seen):
        self.failures.append(dict(hand=self.hand, scenario=scenario, k=k, call=call, what=what,
                                  expected=repr(expected), seen=repr(seen)))

    def check_leaks(self, scenario, k, call, when, repeat=None):
        """What the import reached outside itself is as before; where the
        failure is `repeat`ed (0, then 1), the counts of a place too."""
        held = handed_still_held()
        counts = self.counts()
        placed = [] if repeat is None else self.placed_changes(repeat)
        if counts != self.baseline or LiveCard.live or held or placed:
            changed = [(repr(o)[:40], before, after) for o, before, after in zip(self.watched, self.baseline, counts)
                       if before != after]
            self.report(scenario, k, call, 'references after ' + when, [],
                        changed + placed + [('live cards', LiveCard.live), ('handed to __import__ and held', held)])
            self.baseline = counts

    def check_entry(self, scenario, k, call, outcome, line, located, cached=True):
        """The one traceback entry of the module, or none where line is None."""
        if line is None:
            if outcome.entries:
                self.report(scenario, k, call, 'traceback entries', [], outcome.entries)
            return
        if len(outcome.entries) != 1:
            self.report(scenario, k, call, 'traceback entries', 1, outcome.entries)
            return
        tb_line, name, code = outcome.entries[0]
        plain = 'init %s' % self.name
        match = re.match(r'^%s \(e:\\py\\kalvo\\uebungsset\\%s:(\d+)\)$' % (re.escape(plain), self.hand), name)
        if tb_line != line or code.co_firstlineno != line or code.co_filename != 'uebungsset\\' + self.hand:
            self.report(scenario, k, call, 'entry source line', line, (tb_line, code.co_firstlineno, code.co_filename))
        if located != bool(match) or (not located and name != plain):
            self.report(scenario, k, call, 'entry name', 'located' if located else plain, name)
            return
        key = -int(match.group(1)) if match else line
        if match and int(match.group(1)) <= 0:
            self.report(scenario, k, call, 'implementation line', 'positive', name)
        seen = self.codes.get(key)
        if seen is None:
            if cached:
                self.codes[key] = (code, line)
        elif cached and seen[0] is not code:
            self.report(scenario, k, call, 'cached code object', (key, seen[0].co_name, seen[1]), (code.co_name, line))
        elif seen[1] != line:
            self.report(scenario, k, call, 'source line of an implementation line', seen[1], line)

    def attributes_set(self):
        """(position, name) of each attribute the clean import sets."""
        if getattr(self, '_attributes_of', None) is not self.clean_log:
            self._attributes_of = self.clean_log
            self._attributes = [(i, call_hint(c)) for i, c in enumerate(self.clean_log)
                                if call_name(c) in ('PyObject_SetAttr', 'PyObject_SetAttrString')]
        return self._attributes

    def check_outcome(self, scenario, k, call, phase, outcome):
        """What the import with call k failed left: exception, entry, names."""
        error = expected_error(self.hand, k, call, phase, scenario.silent)
        if (outcome.error, outcome.message) != error:
            self.report(scenario.name, k, call, 'exception', error, (outcome.error, outcome.message))
        line = PHASE_LINES[phase]
        self.check_entry(scenario.name, k, call, outcome, line,
                         scenario.switch is True or always_located(call, phase))
        if outcome.in_modules != (phase != 'before the module'):
            self.report(scenario.name, k, call, 'module left in sys.modules', not outcome.in_modules,
                        outcome.in_modules)
        # set on the module: what the calls before k set, the record once bound
        set_before = set(name for i, name in self.attributes_set() if i < k - 1)
        expected_names = set_before | (set([self.hand]) if phase == 'binding __test__' else set())
        if outcome.in_modules and set(outcome.names.split()) != expected_names:
            self.report(scenario.name, k, call, 'names bound', sorted(expected_names), outcome.names)
        if phase == 'binding __test__' and not outcome.complete:
            self.report(scenario.name, k, call, 'record bound before __test__ failed', 'complete', 'incomplete')
        switch = scenario.switch
        if switch is None and line is not None and not always_located(call, phase):
            switch = False     # the failure path read the absent switch and set it
        if outcome.switch is not switch and not (switch is None and outcome.switch == 'absent'):
            self.report(scenario.name, k, call, 'cline_in_traceback', switch, outcome.switch)

    def retry(self, scenario, k, call, first_log=None, repeat=None):
        """A fault-free import after a failure: the complete record, by the
        clean import's calls (after a failed first import, some of the calls
        only a first import makes may come too)."""
        try:
            log, complete = self.clean_import()
        except Exception as error:
            self.report(scenario, k, call, 'retry without faults', 'complete record', repr(error))
            sys.modules.pop(self.name, None)
            return
        if not complete:
            self.report(scenario, k, call, 'retry without faults', 'complete record', 'incomplete')
        if log != self.clean_log and not (first_log and subsequence(self.clean_log, log) and
                                           subsequence(log, first_log)):
            first = [i for i, (a, b) in enumerate(zip(log, self.clean_log)) if a != b][:1]
            self.report(scenario, k, call, 'retry calls', len(self.clean_log), (len(log), first))
        self.check_leaks(scenario, k, call, 'the retry', repeat)

    # -- scenarios

    def start(self):
        """A first import, then a steady one whose log the scenarios fail."""
        first_log, first_complete = self.clean_import()
        steady_log, complete = self.clean_import()
        if not (first_complete and complete):
            raise AssertionError('clean import of %s is incomplete' % self.hand)
        handed_still_held()
        self.use_log(steady_log)
        return first_log

    def use_log(self, log):
        """The clean log whose calls are failed; references are counted from
        here on (the phase labels are strings too)."""
        self.clean_log = log
        self.phases = classify(log, self.hand, self.figures['keys'])
        gc.collect()
        self.baseline = self.counts()

    def fail_once(self, scenario, k):
        call = self.clean_log[k - 1]
        for repeat in range(2) if scenario.repeated else [None]:
            outcome = self.attempt([k], scenario.silent, scenario.switch)
            if outcome.error is None:
                self.report(scenario.name, k, call, 'import', 'failure', 'success after %d calls' % outcome.count)
            elif not repeat:
                self.check_outcome(scenario, k, call, self.phases[k - 1], outcome)
            self.check_leaks(scenario.name, k, call, 'the failure', repeat)
            self.retry(scenario.name, k, call, repeat=repeat)
        return outcome

    def first_import(self, scenario, k, first_log, steady_log):
        """Call k of a process's first import failed; nothing imported before."""
        # the module keeps the built-in module from its first import on
        self.watched = [o for o in self.host if o is not __builtin__]
        self.use_log(first_log)
        outcome = self.attempt([k], scenario.silent, scenario.switch)
        call = first_log[k - 1]
        self.check_outcome(scenario, k, call, self.phases[k - 1], outcome)
        self.check_leaks(scenario.name, k, call, 'the failure')
        self.clean_log = steady_log
        self.retry(scenario.name, k, call, first_log)

    def every_call(self, scenario):
        first_per_name = collections.OrderedDict()   # entry name -> first k failing with it
        for k in range(1, len(self.clean_log) + 1):
            if len(self.failures) >= MAX_REPORTED:
                break
            self.progress('%s %s %d' % (self.hand, scenario.name, k))
            outcome = self.fail_once(scenario, k)
            for tb_line, name, code in outcome.entries:
                first_per_name.setdefault(name, k)
        return dict(calls=len(self.clean_log), entry_names=len(first_per_name),
                    first_per_entry=first_per_name.values())

    def path_calls(self, scenario, primaries):
        """Each primary call failed again with each call of its failure path:
        first while its entry's code object is new, then once it is cached."""
        attempts = 0
        failed = collections.Counter()
        for k in primaries:
            rounds, made_code = 0, True
            while made_code and rounds < 2 and len(self.failures) < MAX_REPORTED:
                rounds += 1
                made_code, tried = self.fail_path(scenario, k, failed)
                attempts += tried
        return dict(primaries=len(primaries), attempts=attempts, path_calls_failed=dict(failed))

    def fail_path(self, scenario, k, failed):
        """Fails call k with each later call in turn until the failure path
        has no more; whether it made a code object, and how many attempts."""
        call, phase = self.clean_log[k - 1], self.phases[k - 1]
        uncached = made_code = False
        for j in range(1, 100):
            self.progress('%s %s %d+%d' % (self.hand, scenario.name, k, j))
            outcome = self.attempt([k, k + j], scenario.silent, scenario.switch)
            made_code = made_code or 'PyCode_New' in [call_name(c) for c in outcome.log[k:]]
            if uncached and 'PyCode_New' not in [call_name(c) for c in outcome.log[k:]]:
                self.report(scenario.name, k, call, 'code object after a failed cache allocation', 'made again',
                            outcome.log[k:])
            if outcome.count < k + j:     # the failure path had fewer calls
                self.check_outcome(scenario, k, call, phase, outcome)
                self.check_leaks(scenario.name, k, call, 'the failure')
                self.retry(scenario.name, k, call)
                return made_code, j
            second = outcome.log[k + j - 1]
            failed[call_name(second)] += 1
            self.check_path_outcome(scenario, k, call, phase, second, outcome)
            uncached = call_name(second) in ('PyMem_Malloc', 'PyMem_Realloc')
            self.check_leaks(scenario.name, k, call + ' / ' + second, 'the failure')
            self.retry(scenario.name, k, call + ' / ' + second)
        raise AssertionError('the failure path of call %d of %s does not end' % (k, self.hand))

    def check_path_outcome(self, scenario, k, call, phase, second, outcome):
        """A failure path whose own call `second` failed: the first failure's
        exception stays; the entry is left out, plain, or uncached."""
        label = call + ' / ' + second
        error = expected_error(self.hand, k, call, phase, scenario.silent)
        if (outcome.error, outcome.message) != error:
            self.report(scenario.name, k, label, 'exception', error, (outcome.error, outcome.message))
        name, hint = call_name(second), call_hint(second)
        line = PHASE_LINES[phase]
        located = scenario.switch is True or always_located(call, phase)
        if hint == 'cline_in_traceback':
            # the switch cannot be read or set: the entry is plain
            self.check_entry(scenario.name, k, label, outcome, line, False)
        elif name in ('PyMem_Malloc', 'PyMem_Realloc'):
            self.check_entry(scenario.name, k, label, outcome, line, located, cached=False)
        elif name in ('PyString_FromString', 'PyString_FromFormat', 'PyCode_New', 'PyFrame_New', 'PyTraceBack_Here'):
            self.check_entry(scenario.name, k, label, outcome, None, located)
        else:
            self.report(scenario.name, k, label, 'call of the failure path', 'known', second)


def work(request):
    """Runs a request's scenarios in this (preloaded) interpreter, in order;
    returns its summary."""
    progress = os.open(request['progress'], os.O_WRONLY | os.O_APPEND)
    hand = HandUnderFaults(request['hand'], lambda text: os.write(progress, text + '\n'))
    scenarios = [SCENARIO[name] for name in request['scenarios']]
    if scenarios[0].calls == 'first':
        first_log, steady_log = [[str(line) for line in request[log]] for log in ('first_log', 'steady_log')]
        hand.first_import(scenarios[0], request['k'], first_log, steady_log)
        return dict(failures=hand.failures, scenarios={})
    if scenarios[0].version:
        warnings.simplefilter('ignore')
    first_log = hand.start()
    summary = dict(failures=hand.failures, calls=len(hand.clean_log), first_log=first_log,
                   steady_log=hand.clean_log, scenarios={})
    if scenarios[0].version and not any(call_name(line) == 'PyErr_WarnEx' for line in hand.clean_log):
        hand.report(scenarios[0].name, 0, '', 'version warning issued', 'PyErr_WarnEx', hand.clean_log[:12])
    for scenario in scenarios:
        if scenario.calls == 'every':
            summary['scenarios'][scenario.name] = hand.every_call(scenario)
        else:
            summary['scenarios'][scenario.name] = hand.path_calls(scenario, request['primaries'])
    return summary


def subsequence(shorter, longer):
    rest = iter(longer)
    return all(line in rest for line in shorter)


def one_time_calls(first_log, steady_log):
    """Positions (from 1) in the first import's log of the calls that a later
    import does not make."""
    import difflib
    matcher = difflib.SequenceMatcher(None, first_log, steady_log, autojunk=False)
    extra = []
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if tag in ('delete', 'replace'):
            extra.extend(range(i1 + 1, i2 + 1))
    return extra


# --- the test ------------------------------------------------------------------

def run_worker(request):
    """Runs a request in a preloaded interpreter of its own; its summary."""
    started = time.time()
    version = SCENARIO[request['scenarios'][0]].version
    environment = dict(os.environ)
    if version:
        environment.update(preloading(INTERPOSER, FAKE_VERSION_LIB), KALVO_FAKE_VERSION=version)
    else:
        environment.update(preloading(INTERPOSER))
    # the worker notes each attempt here, so that a crash tells where
    descriptor, progress = tempfile.mkstemp(prefix='call_faults_')
    os.close(descriptor)
    try:
        process = subprocess.Popen([sys.executable, os.path.abspath(__file__.replace('.pyc', '.py'))],
                                   env=environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, close_fds=True)   # no pipe of another worker
        out, err = process.communicate(json.dumps(dict(request, progress=progress)))
        with open(progress) as attempts:
            last = attempts.read().splitlines()[-1:]
    finally:
        os.remove(progress)
    if process.returncode != 0:
        return dict(scenarios={}, failures=[dict(hand=request['hand'], scenario=request['scenarios'],
                                                 k=request.get('k'), what='interpreter', expected='exit 0',
                                                 seen='exit %d at %s: %s' % (process.returncode, last,
                                                                             err.strip().splitlines()[-3:]))])
    result = json.loads(out.strip().splitlines()[-1])
    result['seconds'] = round(time.time() - started, 1)
    return result


def run_parallel(requests):
    results = [None] * len(requests)
    pending = list(enumerate(requests))
    lock = threading.Lock()

    def serve():
        while True:
            with lock:
                if not pending:
                    return
                i, request = pending.pop(0)
            results[i] = run_worker(request)

    threads = [threading.Thread(target=serve) for _ in range(min(len(requests), multiprocessing.cpu_count()))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return results


def libpython_functions():
    with open('/proc/self/maps') as maps:
        paths = set(line.split()[-1] for line in maps if 'libpython2.7' in line)
    out = subprocess.check_output(['nm', '-D', '--defined-only'] + sorted(paths))
    return set(line.split()[-1] for line in out.splitlines() if line.split()[1] in 'TW')


@unittest.skipUnless(os.path.exists(INTERPOSER), 'interposer not built')
class CallFaults(unittest.TestCase):
    def test_every_imported_function_is_failed_or_passed_on_purpose(self):
        import ctypes
        faults = ctypes.CDLL(INTERPOSER)
        for function in ('fault_interposed', 'fault_passed'):
            getattr(faults, function).restype = ctypes.c_char_p
        interposed, passed = set(faults.fault_interposed().split()), set(faults.fault_passed().split())
        defined = set(dynamic_symbols(INTERPOSER, 'defined'))
        self.assertEqual(interposed - defined, set(), 'listed as interposed but not defined')
        python = libpython_functions()
        for hand in built_hands():
            imported = set(dynamic_symbols(module_path(hand), 'undefined'))
            allocations = set(name for name in imported if re.match(r'^_Zn[wa]', name))
            self.assertEqual((imported & python | allocations) - interposed - passed, set(), hand)

    def test_every_call_of_every_hand_fails_cleanly(self):
        hands = built_hands()
        # one interpreter per hand and scenario that fails every call, then
        # the first import's own calls and the failure paths, from their logs
        every = [dict(hand=hand, scenarios=[s.name]) for hand in hands for s in SCENARIOS
                 if s.calls == 'every' and (FAKE_VERSION_LIB or not s.version)]
        first = run_parallel(every)
        ran = dict(((request['hand'], request['scenarios'][0]), result) for request, result in zip(every, first))
        later_requests = sum([later(hand, ran[hand, 'MemoryError'], ran[hand, 'located entries']) for hand in hands],
                             [])
        results = first + run_parallel(later_requests)

        failures = sum([result['failures'] for result in results], [])
        summary = summarise(hands, every + later_requests, results)
        sys.stderr.write('\n' + json.dumps(summary, indent=1) + '\n')
        self.assertEqual(failures, [], '\n'.join(json.dumps(f, sort_keys=True) for f in failures[:40]))

        # what the scenarios must have reached to stand for what they claim
        for hand in hands:
            self.assertGreater(summary[hand]['located entries']['entry_names'], 64,
                               hand + ': the code-object cache grows past its first 64 entries')
            path_calls = collections.Counter()
            for name in ('failure path, plain', 'failure path, located'):
                path_calls.update(summary[hand][name]['path_calls_failed'])
            self.assertEqual(set(['PyCode_New', 'PyFrame_New', 'PyTraceBack_Here', 'PyMem_Malloc', 'PyMem_Realloc',
                                  'PyString_FromFormat', 'PyObject_SetAttr']) - set(path_calls), set(), hand)


def later(hand, plain, located):
    """The requests that need a hand's clean logs: each call only a first
    import makes, and the failure paths after the first call of each step
    (plain) or of each implementation line (located)."""
    if 'steady_log' not in plain or 'located entries' not in located['scenarios']:
        return []
    requests = [dict(hand=hand, scenarios=['first import'], k=k, first_log=plain['first_log'],
                     steady_log=plain['steady_log'])
                for k in one_time_calls(plain['first_log'], plain['steady_log'])]
    phases = classify(plain['steady_log'], hand, figures(hand)['keys'])
    first_per_step = collections.OrderedDict()
    for k, line in enumerate(plain['steady_log'], 1):
        if PHASE_LINES[phases[k - 1]] is not None:
            first_per_step.setdefault((phases[k - 1], call_name(line)), k)
    requests.append(dict(hand=hand, scenarios=['failure path, plain'], primaries=first_per_step.values()))
    requests.append(dict(hand=hand, scenarios=['failure path, located'],
                         primaries=located['scenarios']['located entries']['first_per_entry']))
    return requests


def summarise(hands, requests, results):
    """Per hand and scenario: the calls failed, and the worker's seconds."""
    summary = collections.OrderedDict((hand, collections.OrderedDict()) for hand in hands)
    for request, result in zip(requests, results):
        for name in request['scenarios']:
            figures_of = dict(result['scenarios'].get(name) or {}, seconds=result.get('seconds'))
            figures_of.pop('first_per_entry', None)
            if name == 'first import':
                seen = summary[request['hand']].setdefault(name, dict(calls=0, seconds=0))
                seen['calls'] += 1
                seen['seconds'] = max(seen['seconds'], result.get('seconds'))
            else:
                summary[request['hand']][name] = figures_of
    return summary


if __name__ == '__main__':
    print json.dumps(work(json.loads(sys.stdin.read())))
