"""Imports every built hand, and fails some imports, under valgrind's
memcheck: no invalid access, no use of uninitialised memory, no leak."""
import re
import subprocess
import sys
import unittest

from lesson_support import HOST_DIR, SUPPRESSIONS, VALGRIND, built_hands

SCRIPT = '''
import sys
from lesson_support import CountingCard, counting_vocabulary, failed_import, install_host
for hand in %(hands)r:
    for fault in ({'Card': CountingCard(fail_at=40)}, {'Direction': None}):
        vocabulary = counting_vocabulary()
        vocabulary.update(fault)
        install_host({}, vocabulary)
        failed_import(hand)
for name in ('symbols', 'card'):
    del sys.modules[name]
sys.path.insert(0, %(host)r)
for hand in %(hands)r:
    __import__('kalvo.uebungsset.' + hand)
'''


@unittest.skipUnless(VALGRIND, 'valgrind not found')
class Memcheck(unittest.TestCase):
    def test_imports_are_clean(self):
        command = [VALGRIND, '--error-exitcode=99', '--leak-check=full',
                   '--errors-for-leak-kinds=definite', '--suppressions=' + SUPPRESSIONS,
                   sys.executable, '-c', SCRIPT % {'hands': built_hands(), 'host': HOST_DIR}]
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        out, err = process.communicate()
        self.assertEqual(process.returncode, 0, err[-4000:])
        self.assertTrue(re.search(r'ERROR SUMMARY: 0 errors', err), err[-4000:])
        self.assertTrue(re.search(r'definitely lost: 0 bytes', err) or 'no leaks are possible' in err, err[-4000:])


if __name__ == '__main__':
    unittest.main()
