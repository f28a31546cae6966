"""Writes a record, built through the Python-class host, as the source of a
plain Python module: the same star imports, one display per container, and
the host's calls where the record holds host objects."""
import hosts

SCALARS = (str, unicode, int, long, bool, type(None))


def ordered_items(mapping):
    # A 2.7 dict keeps no insertion order, so entries go in the built dict's
    # iteration order; host objects hash by identity, so entries keyed by
    # them go in index order, for a text that stays the same. The work does
    # not depend on the order: BUILD_MAP presizes to the entry count and
    # each entry is one store either way.
    return sorted(mapping.items(), key=lambda item: item[0].index if isinstance(item[0], hosts.Symbol) else -1)


def literal(value):
    if isinstance(value, dict):
        return '{%s}' % ', '.join('%s: %s' % (literal(key), literal(item)) for key, item in ordered_items(value))
    if isinstance(value, list):
        return '[%s]' % ', '.join(literal(item) for item in value)
    if isinstance(value, tuple):
        return '(%s%s)' % (', '.join(literal(item) for item in value), ',' if len(value) == 1 else '')
    if isinstance(value, hosts.Card):
        return 'Card(%s, %s)' % (literal(value.rank), literal(value.suit))
    if isinstance(value, hosts.Symbol):
        return '%s[%d]' % (value.sequence, value.index)
    if isinstance(value, SCALARS):
        return repr(value)
    raise TypeError('no literal for a %s in the record' % type(value).__name__)


def source(name, record):
    """The module's text: the record bound as `name`, one top-level entry a line."""
    entries = ''.join('    %s: %s,\n' % (literal(key), literal(value)) for key, value in ordered_items(record))
    return 'from symbols import *\nfrom card import *\n%s = {\n%s}\n' % (name, entries)


def compiled(name, text):
    return compile(text, '<plain %s>' % name, 'exec')
