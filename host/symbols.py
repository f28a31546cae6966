"""Stand-in for the host's card vocabulary: ranks, suits, seats, vulnerability.

Only what the lesson modules need: sequences indexed by small integers whose
items print readably; seats are hashable (by identity) so that they can key
dicts.
"""

__all__ = ['Rank', 'Suit', 'Direction', 'Vulnerable']


class Symbol(object):
    __slots__ = ('index', 'letter', 'name')

    def __init__(self, index, letter, name):
        self.index = index
        self.letter = letter
        self.name = name

    def __repr__(self):
        return self.letter


def _symbols(letters, names):
    return tuple(Symbol(i, letter, name) for i, (letter, name) in enumerate(zip(letters, names)))


Rank = _symbols('23456789TJQKA', ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'Bube', 'Dame', 'Koenig', 'Ass'])
Suit = _symbols('CDHS', ['Treff', 'Karo', 'Coeur', 'Pik'])
Direction = _symbols('NESW', ['Nord', 'Ost', 'Sued', 'West'])
Vulnerable = _symbols(['-', 'NS', 'OW', 'alle'], ['keiner', 'Nord-Sued', 'Ost-West', 'alle'])
