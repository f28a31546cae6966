"""Counts each hand's instructions per import under callgrind, entry point
re-run against plain module, through both hosts: a run with RUNS re-runs
less a run with none, so that startup and the first import drop out. Says
how much of an import the module's own code and libc take, and, with the
C-level host, whether the targets are met. Counts do not drift with load.

    python2.7 count_instructions.py VALGRIND PLAIN_DIR HAND_LIBRARY...

The profiles stay in PLAIN_DIR/callgrind for callgrind_annotate.
"""
import multiprocessing
import os
import subprocess
import sys
from multiprocessing.pool import ThreadPool

import callgrind_costs
import hosts

RUNS = 20
KINDS = ('module', 'plain')
RERUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'rerun.py')
OWN_CODE_TARGET = 0.10
LIBC_TARGET = 0.12
PLAIN_RATIO_TARGET = 0.9


def profile(job):
    """Runs one job under callgrind; its self cost per object."""
    valgrind, profile_dir, host_index, kind, runs, library_path, plain_dir = job
    name = os.path.splitext(os.path.basename(library_path))[0]
    stem = os.path.join(profile_dir, '%s.host%d.%s.%d' % (name, host_index, kind, runs))
    # Nothing may make one run differ from another but its re-runs: no
    # PYTHON* settings (-E, the hash seed too) and no bytecode written (-B),
    # which runs side by side would race for.
    command = [valgrind, '--tool=callgrind', '--callgrind-out-file=' + stem + '.out', sys.executable, '-E', '-S', '-B',
               RERUN, str(host_index), kind, str(runs), library_path, plain_dir]
    with open(stem + '.log', 'w') as log:
        if subprocess.call(command, stdout=log, stderr=subprocess.STDOUT) != 0:
            raise RuntimeError('callgrind run failed, see ' + stem + '.log')
    return callgrind_costs.file_costs(stem + '.out')


def per_import(with_runs, without):
    return dict((path, (cost - without.get(path, 0)) / float(RUNS)) for path, cost in with_runs.items())


def shares(costs, library_name):
    total = sum(costs.values())
    own = sum(cost for path, cost in costs.items() if callgrind_costs.is_own_code(path, library_name))
    libc = sum(cost for path, cost in costs.items() if callgrind_costs.is_libc(path))
    return total, own / total, libc / total


def verdict(met):
    return 'met' if met else 'NOT met'


def print_table(host_index, host_name, library_paths, results):
    targeted = host_name == 'C-level'
    print('')
    print('Instructions per import, %s host (callgrind: %d re-runs less none)' % (host_name, RUNS))
    header = '%-6s %9s %9s  %12s %8s %7s  %10s' % ('hand', 'module', 'plain', 'module/plain', 'own code', 'libc',
                                                   'plain libc')
    if targeted:
        header += '   own <= %d%%  libc <= %d%%  <= %.1f x plain' % (OWN_CODE_TARGET * 100, LIBC_TARGET * 100,
                                                                     PLAIN_RATIO_TARGET)
    print(header)
    for path in library_paths:
        name = os.path.basename(path)
        module, own, libc = shares(results[path, host_index, 'module'], name)
        plain, _, plain_libc = shares(results[path, host_index, 'plain'], name)
        row = '%-6s %7.2f M %7.2f M  %12.2f %6.1f %% %5.1f %%  %8.1f %%' % (
            os.path.splitext(name)[0], module / 1e6, plain / 1e6, module / plain, own * 100, libc * 100,
            plain_libc * 100)
        if targeted:
            row += '   %-11s %-12s %s' % (verdict(own <= OWN_CODE_TARGET), verdict(libc <= LIBC_TARGET),
                                          verdict(module <= PLAIN_RATIO_TARGET * plain))
        print(row)


def main(valgrind, plain_dir, library_paths):
    profile_dir = os.path.join(plain_dir, 'callgrind')
    if not os.path.isdir(profile_dir):
        os.makedirs(profile_dir)
    cases = [(path, host_index, kind) for path in library_paths for host_index in range(len(hosts.HOSTS))
             for kind in KINDS]
    jobs = [(valgrind, profile_dir, host_index, kind, runs, path, plain_dir)
            for path, host_index, kind in cases for runs in (RUNS, 0)]
    # Instruction counts do not suffer from running side by side.
    costs = ThreadPool(multiprocessing.cpu_count()).map(profile, jobs)
    results = dict((case, per_import(costs[2 * i], costs[2 * i + 1])) for i, case in enumerate(cases))
    for host_index, (host_name, _) in enumerate(hosts.HOSTS):
        print_table(host_index, host_name, library_paths, results)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
