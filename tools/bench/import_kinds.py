"""The two imports the benchmark compares: a built module's entry point
re-run, and its plain Python counterpart unmarshalled and executed. Each
builds the record afresh and lets go of the previous one afterwards."""
import ctypes
import marshal
import os
import sys


class EntryPoint(object):
    """A built module's init function, called through ctypes: the import
    machinery runs an extension's entry point only once per process."""

    def __init__(self, library_path):
        self.name = os.path.splitext(os.path.basename(library_path))[0]
        # PyDLL keeps the GIL and raises the error an entry point leaves set.
        self._init = getattr(ctypes.PyDLL(library_path), 'init' + self.name)
        self._init.restype = None

    def run(self):
        self._init()

    def record(self):
        return getattr(sys.modules[self.name], self.name)


class PlainModule(object):
    def __init__(self, name, blob):
        self.name = name
        self._blob = blob
        self._namespace = {}

    def run(self):
        namespace = {}
        exec marshal.loads(self._blob) in namespace
        self._namespace = namespace

    def record(self):
        return self._namespace[self.name]


def blob_path(directory, name):
    return os.path.join(directory, name + '.marshal')
