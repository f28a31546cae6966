"""Shared helpers of the lesson-module tests: the build's settings, fake
hosts, imports run again, fresh interpreters and the card vocabulary read
back from a record.

A test module takes the build named by KALVO_BUILD_DIR (ctest sets it),
else ../build, and its settings from the file the build writes for its
tests, each overridden by an environment variable of the same name: run
by ctest or by hand from tests/ (python2.7 -m unittest -v test_frame),
with the same outcome."""
import importlib
import json
import os
import subprocess
import sys
import types


def on_path(program):
    """The program's path on the PATH, or ''. (Not distutils: it cannot be
    imported under a stand-in interpreter version.)"""
    for directory in os.environ.get('PATH', '').split(os.pathsep):
        path = os.path.join(directory, program)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return ''


TESTS_DIR = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(TESTS_DIR)
BUILD_DIR = os.environ.get('KALVO_BUILD_DIR', os.path.join(SOURCE_ROOT, 'build'))
SETTINGS_FILE = os.path.join(BUILD_DIR, 'tests', 'test_settings.txt')


def build_settings():
    """The settings the build wrote for its tests (tests/CMakeLists.txt):
    {NAME: value}, an empty value for what the build lacks."""
    try:
        with open(SETTINGS_FILE) as lines:
            return dict(line.rstrip('\n').split('=', 1) for line in lines if '=' in line)
    except IOError:
        raise AssertionError('no build settings in %s: build as the README says, or name the build with '
                             'KALVO_BUILD_DIR' % SETTINGS_FILE)


SETTINGS = build_settings()
SETTINGS.update((name, value) for name, value in os.environ.items() if name in SETTINGS)
HOST_DIR = SETTINGS['KALVO_HOST_DIR']
CMAKE = SETTINGS['KALVO_CMAKE']
VALGRIND = SETTINGS['KALVO_VALGRIND']
SUPPRESSIONS = SETTINGS['KALVO_SUPPRESSIONS']
FAKE_VERSION_LIB = SETTINGS['KALVO_FAKE_VERSION_LIB']
FAULT_CALLS_LIB = SETTINGS['KALVO_FAULT_CALLS_LIB']
PYTHON_LIBRARY = SETTINGS['KALVO_PYTHON_LIBRARY']
UTF8_CHECK = SETTINGS['KALVO_UTF8_CHECK']
PACKAGE = 'kalvo.uebungsset'
SUPPORT_MODULE = '_kalvo_lesson_runtime'
HANDS = ['hand%d' % n for n in range(1, 6)]
RANKS = '23456789TJQKA'
SUITS = 'CDHS'
SEATS = 'NESW'

# Where the package is imported from: the build, or its copy of the
# modules built with the sanitizers (sanitized/ in the build).
PACKAGE_ROOT = os.environ.get('KALVO_PACKAGE_ROOT', BUILD_DIR)
SEARCH_PATH = [PACKAGE_ROOT, BUILD_DIR, os.path.join(BUILD_DIR, 'tests')]

for directory in reversed(SEARCH_PATH):
    if directory in sys.path:
        sys.path.remove(directory)
    sys.path.insert(0, directory)


def built_hands():
    """The five hands; each must be built and have its figures written
    down, so that a missing one fails the tests rather than shrinking them."""
    missing = []
    for hand in HANDS:
        if not os.path.exists(module_path(hand)):
            missing.append('%s: no module %s' % (hand, module_path(hand)))
        if not os.path.exists(figures_path(hand)):
            missing.append('%s: no figures file %s' % (hand, figures_path(hand)))
    if missing:
        raise AssertionError('; '.join(missing))
    return list(HANDS)


def module_path(hand):
    return os.path.join(PACKAGE_ROOT, 'kalvo', 'uebungsset', hand + '.so')


def dynamic_symbols(path, which):
    """The names of a shared library's dynamic symbols, `which` being
    'defined' or 'undefined', without their version suffix."""
    out = subprocess.check_output(['nm', '-D', '--%s-only' % which, path])
    return [line.split()[-1].split('@')[0] for line in out.splitlines()]


def figures_path(hand):
    return os.path.join(TESTS_DIR, 'hands', hand + '.py')


def figures(hand):
    return importlib.import_module('hands.' + hand).FIGURES


# --- fake hosts -------------------------------------------------------------

class Item(object):
    """An item of a fake host sequence: knows its kind and index."""
    __slots__ = ('kind', 'index')

    def __init__(self, kind, index):
        self.kind = kind
        self.index = index

    def __repr__(self):
        return {'rank': RANKS, 'suit': SUITS, 'seat': SEATS}.get(self.kind, '0123')[self.index]


class CountingSequence(object):
    """A host sequence that counts its item accesses."""

    def __init__(self, kind, size):
        self.items = [Item(kind, i) for i in range(size)]
        self.count = 0

    def __getitem__(self, index):
        self.count += 1
        return self.items[index]


class FakeCard(object):
    __slots__ = ('rank', 'suit')

    def __init__(self, rank, suit):
        self.rank = rank.index
        self.suit = suit.index

    def __repr__(self):
        return RANKS[self.rank] + SUITS[self.suit]


class CountingCard(object):
    """Card: counts its calls, optionally raising at call number `fail_at`."""

    def __init__(self, fail_at=None, made=None):
        self.calls = 0
        self.fail_at = fail_at
        self.made = made if made is not None else []

    def __call__(self, rank, suit):
        self.calls += 1
        if self.calls == self.fail_at:
            raise ValueError('card %d refused' % self.calls)
        card = FakeCard(rank, suit)
        self.made.append(card)
        return card


def counting_vocabulary(rank_size=13):
    return dict(Card=CountingCard(), Rank=CountingSequence('rank', rank_size), Suit=CountingSequence('suit', 4),
                Direction=CountingSequence('seat', 4), Vulnerable=CountingSequence('vuln', 4))


def vocabulary_without(*missing, **replaced):
    """A counting vocabulary that lacks the `missing` names, with others replaced."""
    vocabulary = counting_vocabulary()
    vocabulary.update(replaced)
    for name in missing:
        del vocabulary[name]
    return vocabulary


def module(name, attributes):
    made = types.ModuleType(name)
    made.__dict__.update(attributes)
    return made


def install_host(symbols, card):
    """Makes `symbols` and `card` (modules or attribute dicts) the host."""
    for name in ('symbols', 'card', PACKAGE + '.symbols', PACKAGE + '.card'):
        sys.modules.pop(name, None)
    sys.modules['symbols'] = symbols if isinstance(symbols, types.ModuleType) else module('symbols', symbols)
    sys.modules['card'] = card if isinstance(card, types.ModuleType) else module('card', card)


def import_hand(hand):
    """Imports the hand, its entry point run again after a failed import:
    Python 2.7 leaves the failed module in sys.modules, half made, and a
    plain import would hand that back, so it is dropped first. (After a
    successful import, only a fresh interpreter runs it again.)"""
    sys.modules.pop(PACKAGE + '.' + hand, None)
    return importlib.import_module(PACKAGE + '.' + hand)


def lesson_entries(tb):
    """The traceback entries a lesson module added: (file, line, name, code)."""
    entries = []
    while tb is not None:
        code = tb.tb_frame.f_code
        if code.co_filename.startswith('uebungsset\\'):
            entries.append((code.co_filename, tb.tb_lineno, code.co_name, code))
        tb = tb.tb_next
    return entries


def failed_import(hand):
    """Imports the hand expecting failure: (exception, traceback entries)."""
    try:
        import_hand(hand)
    except Exception as error:
        return error, lesson_entries(sys.exc_info()[2])
    raise AssertionError('import of %s succeeded' % hand)


def stand_in_record(hand):
    """The record as the stand-in host of the README builds it."""
    if HOST_DIR not in sys.path:
        sys.path.insert(0, HOST_DIR)
    module = importlib.import_module(PACKAGE + '.' + hand)
    return getattr(module, hand)


def preloading(*libraries):
    """Environment settings that load these shared libraries ahead of all
    others but those this interpreter preloads. The dynamic loader splits
    LD_PRELOAD at blanks and colons and has no escape for either, so each
    library is named there by its file name alone and found through its
    folder on LD_LIBRARY_PATH, which takes blanks."""
    folders = []
    for library in libraries:
        folder = os.path.dirname(os.path.abspath(library))
        if folder not in folders:
            folders.append(folder)
    inherited = os.environ.get('LD_LIBRARY_PATH')
    # what this interpreter was started with stays first (a sanitizer's
    # runtime must come before everything)
    preloaded = os.environ.get('LD_PRELOAD', '').replace(':', ' ').split()
    return {'LD_PRELOAD': ' '.join(preloaded + [os.path.basename(library) for library in libraries]),
            'LD_LIBRARY_PATH': ':'.join(folders + ([inherited] if inherited else []))}


def command_output(command, env=None):
    """Runs a command; returns (returncode, everything it printed)."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    out, _ = process.communicate()
    return process.returncode, out


def fresh_python(code, env=None, python_args=()):
    """Runs `code` in a new interpreter; returns (returncode, stdout, stderr)."""
    environment = dict(os.environ)
    # ahead of any search path the caller's environment brings
    inherited = [environment['PYTHONPATH']] if environment.get('PYTHONPATH') else []
    environment['PYTHONPATH'] = os.pathsep.join([TESTS_DIR] + SEARCH_PATH + inherited)
    environment.update(env or {})
    process = subprocess.Popen([sys.executable] + list(python_args) + ['-c', code], env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    out, err = process.communicate()
    return process.returncode, out, err


def fresh_json(code, **kwargs):
    """Runs `code`, which prints one JSON value last, in a new interpreter."""
    returncode, out, err = fresh_python(code, **kwargs)
    if returncode != 0:
        raise AssertionError('fresh interpreter failed:\n' + err)
    return json.loads(out.strip().splitlines()[-1])


# --- reading a record -------------------------------------------------------

def card_code(card):
    """'QS' for any host's card object."""
    return repr(card)


def seat_index(seat):
    return SEATS.index(repr(seat))


def hint_words(step):
    """A step's hint map as {'N': word, ...}."""
    return dict((repr(seat), word) for seat, word in step[2].items())


def cards(values):
    """Card codes of a list of host cards."""
    return [card_code(c) for c in values]


def step_cards(step):
    return cards(step[0])


def walk(value, path=()):
    """Every value of a record with its key path, depth first."""
    yield path, value
    if isinstance(value, dict):
        for key, item in value.items():
            for found in walk(item, path + (key,)):
                yield found
    elif isinstance(value, (list, tuple)):
        for index, item in enumerate(value):
            for found in walk(item, path + (index,)):
                yield found


def final_run(text):
    return len(text) - len(text.rstrip(u'\n'))
