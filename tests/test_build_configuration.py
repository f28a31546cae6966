"""The configure step: a Python 2.7 installation is taken whole from one
root, and a root or toolchain that cannot serve is refused, naming what is
missing."""
import os
import shutil
import struct
import tempfile
import unittest

from lesson_support import CMAKE, SOURCE_ROOT, command_output, on_path
from test_windows_build import CROSS_COMPILER, NOT_INSTALLED, TOOLCHAIN, TRIPLET

UNIX_FILES = ['bin/python2.7', 'include/python2.7/Python.h', 'lib/libpython2.7.so']
WINDOWS_FILES = ['include/Python.h', 'include/pyconfig.h', 'libs/python27.lib']
# A 64-bit build takes libpython from lib64 first, as Fedora, RHEL and
# openSUSE keep it (with 32-bit libraries in lib); a 32-bit build never.
BUILD_64_BIT = struct.calcsize('P') == 8


class Configure(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.scratch)

    def fresh_scratch(self):
        shutil.rmtree(self.scratch)
        os.mkdir(self.scratch)

    def root(self, files):
        """A Python root holding empty files of these names."""
        root = os.path.join(self.scratch, 'python')
        for name in files:
            path = os.path.join(root, name)
            if not os.path.isdir(os.path.dirname(path)):
                os.makedirs(os.path.dirname(path))
            open(path, 'w').close()
        return root

    def configure(self, *options, **changed):
        """The configure step's exit status and output, in a fresh build
        folder, with these environment variables changed (None: unset)."""
        command = [CMAKE, '-S', SOURCE_ROOT, '-B', os.path.join(self.scratch, 'build')] + list(options)
        environment = dict(os.environ, PYTHON27_ROOT=None, CXX=None)
        environment.update(changed)
        environment = dict((name, value) for name, value in environment.items() if value is not None)
        returncode, out = command_output(command, environment)
        return returncode, ' '.join(out.split())

    def path_of_only(self, *programs):
        """A folder of links to these programs alone, for a PATH."""
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        for program in programs:
            os.symlink(program, os.path.join(folder, os.path.basename(program)))
        return folder

    def test_a_given_root_is_taken_whole(self):
        cases = [(UNIX_FILES, [], 'Python 2.7: {0}/bin/python2.7 ({0}/lib/libpython2.7.so)')]
        if BUILD_64_BIT:
            lib64 = UNIX_FILES[:2] + ['lib64/libpython2.7.so']
            cases += [(files, [], 'Python 2.7: {0}/bin/python2.7 ({0}/lib64/libpython2.7.so)')
                      for files in (lib64, lib64 + ['lib/libpython2.7.so'])]
        if CROSS_COMPILER:
            cases.append((WINDOWS_FILES, ['-DCMAKE_TOOLCHAIN_FILE=' + TOOLCHAIN],
                          'Python 2.7 for the target: {0}/include ({0}/libs/python27.lib)'))
        for files, options, said in cases:
            root = self.root(files)
            status, out = self.configure('-DPYTHON27_ROOT=' + root, *options)
            self.assertEqual(status, 0, out)
            self.assertIn(said.format(root), out)
            self.fresh_scratch()

    def test_roots_that_cannot_serve_are_refused_naming_what_they_lack(self):
        cases = [
            ('empty', [], [], UNIX_FILES + (['lib64/libpython2.7.so'] if BUILD_64_BIT else [])),
            ('static library only', UNIX_FILES[:2] + ['lib/libpython2.7.a'], [],
             ['only the static libpython2.7.a', '--enable-shared']),
        ]
        if CROSS_COMPILER:
            cases.append(('Windows root without configuration or import library', ['include/Python.h'],
                          ['-DCMAKE_TOOLCHAIN_FILE=' + TOOLCHAIN], ['include/pyconfig.h', 'libs/python27.lib']))
        for label, files, options, named in cases:
            root = self.root(files)
            status, out = self.configure('-DPYTHON27_ROOT=' + root, *options)
            self.assertNotEqual(status, 0, label)
            self.assertIn('cannot be used', out, label)
            for text in named:
                self.assertIn(text, out, label)
            self.fresh_scratch()

    @unittest.skipUnless(CROSS_COMPILER, NOT_INSTALLED)
    def test_a_cross_build_takes_a_compiler_for_the_build_machine_or_names_what_is_missing(self):
        toolchain = '-DCMAKE_TOOLCHAIN_FILE=' + TOOLCHAIN
        mingw_dir = os.path.dirname(CROSS_COMPILER)
        mingw_tools = [os.path.join(mingw_dir, name) for name in sorted(os.listdir(mingw_dir))
                       if name.startswith(TRIPLET + '-')]
        build_tools = [path for path in (CMAKE, on_path('make'), on_path('ninja')) if path]
        missing = 'needs a C++20 compiler for the build machine too'
        not_found = '/nowhere/c++, was not found'
        cases = [
            ('only cmake and the MinGW tools at hand', [], dict(PATH=self.path_of_only(*build_tools + mingw_tools)),
             True, [missing, 'none of c++, g++ and clang++ is on the PATH', 'CXX', '-DKALVO_NATIVE_CXX=']),
            ('CXX names a missing compiler', [], dict(CXX='/nowhere/c++'), True, [missing, not_found]),
            ('KALVO_NATIVE_CXX names a missing compiler', ['-DKALVO_NATIVE_CXX=/nowhere/c++'], {},
             True, [missing, not_found]),
        ]
        native = on_path('g++') or on_path('c++')
        if native:
            # CXX as given, not as the configure step sets it for the cross compiler
            cases.append(('CXX names a compiler', [], dict(CXX=native), False,
                          ['C++ compiler for the build machine: ' + native]))
        for label, options, environment, failing, said in cases:
            status, out = self.configure(toolchain, *options, **environment)
            self.assertEqual(status != 0, failing, label + ': ' + out)
            for text in said:
                self.assertIn(text, out, label)
            self.fresh_scratch()

    def test_a_missing_cross_compiler_names_its_package(self):
        status, out = self.configure('-DCMAKE_TOOLCHAIN_FILE=' + TOOLCHAIN, '-DKALVO_MINGW_TRIPLET=i686-none-mingw32')
        self.assertNotEqual(status, 0, out)
        self.assertIn('i686-none-mingw32-g++ was not found', out)
        self.assertIn('g++-mingw-w64-i686', out)


if __name__ == '__main__':
    unittest.main()
