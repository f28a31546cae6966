"""Stand-in for the host's card type."""

__all__ = ['Card']


class Card(object):
    __slots__ = ('rank', 'suit')

    def __init__(self, rank, suit):
        self.rank = rank
        self.suit = suit

    def __repr__(self):
        return self.rank.letter + self.suit.letter

    def __eq__(self, other):
        return isinstance(other, Card) and (self.rank, self.suit) == (other.rank, other.suit)

    def __ne__(self, other):
        return not self == other

    def __hash__(self):
        return hash((self.rank.index, self.suit.index))
