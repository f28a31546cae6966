"""Self cost per object as the benchmark reads it from callgrind's output:
compressed names, call costs left out, the columns the header names."""
import os
import sys
import unittest

from lesson_support import TESTS_DIR

sys.path.insert(0, os.path.join(TESTS_DIR, '..', 'tools', 'bench'))
from callgrind_costs import is_libc, is_own_code, object_costs  # noqa: E402

PROFILE = '''# callgrind format
version: 1
cmd: python rerun.py --runs=20
positions: line
events: Ir
summary: 1111

ob=(1) /lib/libpython2.7.so.1.0
fl=(1) ceval.c
fn=(1) PyEval_EvalFrameEx
10 100
+2 200
cob=(2) /build/hand1.so
cfi=(2) hand1.cpp
cfn=(2) inithand1
calls=1 5
* 9000
-1 1

ob=(2)
fl=(2)
fn=(2)
5 600
cob=(3) /lib/x86_64-linux-gnu/libc.so.6
cfn=(3) malloc
calls=3 0
5 30
fi=(4) inline.hpp
7 10

ob=(3)
fn=(3)
0 200
'''

TWO_EVENTS = '''positions: instr line
events: Dr Ir
ob=/lib/libc.so.6
fn=memcpy
0x10 3 7 40
+4 * 2 5
'''


class CallgrindCosts(unittest.TestCase):
    def test_self_costs_per_object(self):
        cases = [
            (PROFILE, 'Ir', {'/lib/libpython2.7.so.1.0': 301, '/build/hand1.so': 610,
                             '/lib/x86_64-linux-gnu/libc.so.6': 200}),
            (TWO_EVENTS, 'Ir', {'/lib/libc.so.6': 45}),
            (TWO_EVENTS, 'Dr', {'/lib/libc.so.6': 9}),
        ]
        for text, event, expected in cases:
            self.assertEqual(object_costs(text.splitlines(True), event), expected, event)

    def test_objects_counted_as_own_code_and_libc(self):
        cases = [
            ('/build/kalvo/uebungsset/hand1.so', True, False),
            ('/build/kalvo/uebungsset/hand2.so', False, False),
            ('/usr/lib/x86_64-linux-gnu/libstdc++.so.6.0.30', True, False),
            ('/usr/lib/x86_64-linux-gnu/libgcc_s.so.1', True, False),
            ('/usr/lib/x86_64-linux-gnu/libc.so.6', False, True),
            ('/lib/libc-2.31.so', False, True),
            ('/usr/lib/x86_64-linux-gnu/libcrypt.so.1', False, False),
            ('/root/.pyenv/versions/2.7.18/lib/libpython2.7.so.1.0', False, False),
            ('???', False, False),
        ]
        for path, own, libc in cases:
            self.assertEqual((is_own_code(path, 'hand1.so'), is_libc(path)), (own, libc), path)


if __name__ == '__main__':
    unittest.main()
