"""One import, then RUNS more, of one hand through one host: what
count_instructions.py runs under callgrind. The first import is there in
every run, so that a run with none more takes it away with the startup.

    python2.7 rerun.py HOST_INDEX module|plain RUNS HAND_LIBRARY PLAIN_DIR
"""
import sys

import hosts
from import_kinds import EntryPoint, PlainModule, blob_path


def importer(kind, library_path, plain_dir):
    entry = EntryPoint(library_path)
    if kind == 'module':
        return entry
    with open(blob_path(plain_dir, entry.name), 'rb') as blob:
        return PlainModule(entry.name, blob.read())


def main(host_index, kind, runs, library_path, plain_dir):
    hosts.install(hosts.HOSTS[int(host_index)][1]())
    chosen = importer(kind, library_path, plain_dir)
    for _ in xrange(int(runs) + 1):
        chosen.run()


if __name__ == '__main__':
    main(*sys.argv[1:])
