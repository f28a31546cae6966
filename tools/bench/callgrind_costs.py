"""Self cost per ELF object, read from a callgrind output file."""
import os
import re

COMPRESSED = re.compile(r'^\((\d+)\)(?: (.*))?$')


def _name(names, value):
    # `(id) name` defines a compressed name, `(id)` refers to it again.
    match = COMPRESSED.match(value)
    if not match:
        return value
    if match.group(2) is not None:
        names[match.group(1)] = match.group(2)
    return names[match.group(1)]


def object_costs(lines, event='Ir'):
    """{object path: self cost of `event`}. The cost line after a `calls=`
    line is the call's inclusive cost and belongs to no object's self."""
    positions, column = 1, 0
    objects = {}
    current = None
    call_cost_next = False
    costs = {}
    for line in lines:
        line = line.strip()
        if not line:
            continue
        if line[0].isdigit() or line[0] in '+-*':
            if call_cost_next:
                call_cost_next = False
                continue
            values = line.split()[positions:]
            if column < len(values):
                costs[current] = costs.get(current, 0) + int(values[column])
            continue
        key, equals, value = line.partition('=')
        if equals:
            if key == 'ob':
                current = _name(objects, value)
            elif key == 'cob':
                _name(objects, value)
            elif key == 'calls':
                call_cost_next = True
            continue
        key, colon, value = line.partition(':')
        if key == 'positions':
            positions = len(value.split())
        elif key == 'events':
            column = value.split().index(event)
    return costs


def file_costs(path):
    with open(path) as lines:
        return object_costs(lines)


def is_own_code(path, library_name):
    """The module's shared library and the C++ runtime it brings."""
    base = os.path.basename(path or '')
    return base == library_name or base.startswith(('libstdc++.so', 'libgcc_s.so'))


def is_libc(path):
    base = os.path.basename(path or '')
    return base.startswith(('libc.so', 'libc-'))
