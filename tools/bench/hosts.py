"""The two hosts the benchmark imports through.

C-level: built-in objects only, so that building a record runs no Python
code and an import costs what the module itself does. Python classes: a
Card class and sequences with __getitem__, like a host written in Python;
its objects know what they are, which the plain module's writer reads back.
"""
import sys
import types

SEATS = 'NESW'


def c_level():
    symbols = {'Rank': range(13), 'Suit': range(4), 'Direction': [intern(seat) for seat in SEATS],
               'Vulnerable': [0, 1, 2, 3]}
    return symbols, {'Card': complex}


class Symbol(object):
    """A rank, suit, seat or vulnerability: its sequence's name and index."""
    __slots__ = ('sequence', 'index')

    def __init__(self, sequence, index):
        self.sequence = sequence
        self.index = index


class Symbols(object):
    __slots__ = ('items',)

    def __init__(self, sequence, size):
        self.items = tuple(Symbol(sequence, i) for i in range(size))

    def __getitem__(self, index):
        return self.items[index]


class Card(object):
    __slots__ = ('rank', 'suit')

    def __init__(self, rank, suit):
        self.rank = rank
        self.suit = suit


def python_classes(card=Card):
    symbols = dict((name, Symbols(name, size))
                   for name, size in (('Rank', 13), ('Suit', 4), ('Direction', 4), ('Vulnerable', 4)))
    return symbols, {'Card': card}


HOSTS = (('C-level', c_level), ('Python classes', python_classes))


def install(host):
    """Makes the host's two modules the ones `symbols` and `card` import."""
    for name, attributes in zip(('symbols', 'card'), host):
        module = types.ModuleType(name)
        module.__dict__.update(attributes)
        module.__all__ = sorted(attributes)
        sys.modules[name] = module
