"""Times each hand's entry point re-run against its plain module, through
both hosts, in this one process. The best of many short rounds stands for
each, the two taking turns: the machine's load only ever adds time, and a
burst of it then falls on both.

    python2.7 time_imports.py PLAIN_DIR HAND_LIBRARY...
"""
import sys
import timeit

import hosts
from import_kinds import EntryPoint, PlainModule, blob_path

ROUNDS = 40
RUNS = 10


def round_time(importer):
    start = timeit.default_timer()
    for _ in range(RUNS):
        importer.run()
    return timeit.default_timer() - start


def best_times(importers):
    """Microseconds per import of each importer."""
    best = [min(times) for times in zip(*[[round_time(i) for i in importers] for _ in range(ROUNDS)])]
    return [seconds / RUNS * 1e6 for seconds in best]


def main(plain_dir, library_paths):
    print('Time per import, best of %d rounds of %d re-runs (microseconds)' % (ROUNDS, RUNS))
    print('%-6s  %-15s %8s %8s  %s' % ('hand', 'host', 'module', 'plain', 'module/plain'))
    for path in library_paths:
        entry = EntryPoint(path)
        with open(blob_path(plain_dir, entry.name), 'rb') as blob:
            plain = PlainModule(entry.name, blob.read())
        for host_name, host in hosts.HOSTS:
            hosts.install(host())
            entry.run()
            plain.run()
            module_time, plain_time = best_times((entry, plain))
            print('%-6s  %-15s %8.0f %8.0f  %.2f' % (entry.name, host_name, module_time, plain_time,
                                                   module_time / plain_time))


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2:])
