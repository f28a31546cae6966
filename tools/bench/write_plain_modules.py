"""Writes each built hand's plain Python module, checked to build the same
record, as source and as a marshalled code object.

    python2.7 write_plain_modules.py OUTPUT_DIR HAND_LIBRARY...
"""
import marshal
import os
import sys

import hosts
import plain_module
from import_kinds import EntryPoint, PlainModule, blob_path


class CountedCard(hosts.Card):
    __slots__ = ()
    calls = 0

    def __init__(self, rank, suit):
        CountedCard.calls += 1
        hosts.Card.__init__(self, rank, suit)


def built_record(importer):
    """(record, Card calls) of one import through the Python-class host."""
    hosts.install(hosts.python_classes(card=CountedCard))
    CountedCard.calls = 0
    importer.run()
    return importer.record(), CountedCard.calls


def canonical(value):
    """A record's content with its types (u'a' == 'a' and True == 1 in 2.7),
    host objects as what they stand for."""
    if isinstance(value, dict):
        return 'dict', frozenset((canonical(key), canonical(item)) for key, item in value.items())
    if isinstance(value, (list, tuple)):
        return type(value).__name__, tuple(canonical(item) for item in value)
    if isinstance(value, hosts.Card):
        return 'Card', canonical(value.rank), canonical(value.suit)
    if isinstance(value, hosts.Symbol):
        return value.sequence, value.index
    return type(value).__name__, value


def check_reproduces(name, blob, record, card_calls):
    plain_record, plain_calls = built_record(PlainModule(name, blob))
    if canonical(plain_record) != canonical(record):
        raise ValueError('the plain module of %s builds another record' % name)
    if plain_calls != card_calls:
        raise ValueError('the plain module of %s calls Card %d times, the module %d' % (name, plain_calls, card_calls))


def written_module(library_path):
    """(name, source, blob) of a built hand's plain module."""
    entry = EntryPoint(library_path)
    record, card_calls = built_record(entry)
    text = plain_module.source(entry.name, record)
    blob = marshal.dumps(plain_module.compiled(entry.name, text))
    check_reproduces(entry.name, blob, record, card_calls)
    return entry.name, text, blob


def main(output_dir, library_paths):
    if not os.path.isdir(output_dir):
        os.makedirs(output_dir)
    for path in library_paths:
        name, text, blob = written_module(path)
        with open(os.path.join(output_dir, name + '_plain.py'), 'w') as out:
            out.write(text)
        with open(blob_path(output_dir, name), 'wb') as out:
            out.write(blob)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
