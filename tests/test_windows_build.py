"""The modules as built for 32-bit Windows by the MinGW-w64 cross compiler:
the README's cross build, made afresh from this source tree, and what
each DLL is, exports and imports. Skipped where the cross compiler is not
installed."""
import os
import re
import shutil
import struct
import subprocess
import unittest
from lesson_support import (BUILD_DIR, CMAKE, PYTHON_LIBRARY, SOURCE_ROOT, built_hands, command_output,
                            dynamic_symbols, module_path, on_path)

TRIPLET = 'i686-w64-mingw32'
CROSS_COMPILER = on_path(TRIPLET + '-g++')
OBJDUMP = on_path(TRIPLET + '-objdump')
# A long path, so that the Python headers linked into the cross build
# have a shorter real path: the compiler must still take the project's
# configuration beside them.
CROSS_BUILD_DIR = os.path.join(BUILD_DIR, 'win32', 'a-cross-build-folder-with-a-name-longer-than-most-python-prefixes')
TOOLCHAIN = os.path.join(SOURCE_ROOT, 'cmake', 'i686-w64-mingw32.cmake')
NOT_INSTALLED = ('cross compiler %s-g++ not installed (Debian package g++-mingw-w64-i686): '
                 'the Windows build is not checked' % TRIPLET)
WINE = on_path('wine')

IMAGE_FILE_MACHINE_I386 = 0x14c
IMAGE_FILE_DLL = 0x2000
PE32_MAGIC = 0x10b


def run(command):
    """Runs a command; its output, or an AssertionError carrying it."""
    returncode, out = command_output(command)
    if returncode != 0:
        raise AssertionError('%s failed:\n%s' % (' '.join(command), out))
    return out


def pe_header(path):
    """(machine, characteristics, optional-header magic) of a PE image."""
    with open(path, 'rb') as image:
        data = image.read(4096)
    assert data[:2] == 'MZ', path
    offset = struct.unpack_from('<I', data, 0x3c)[0]
    assert data[offset:offset + 4] == 'PE\0\0', path
    machine, = struct.unpack_from('<H', data, offset + 4)
    characteristics, = struct.unpack_from('<H', data, offset + 22)
    magic, = struct.unpack_from('<H', data, offset + 24)
    return machine, characteristics, magic


def pe_tables(path):
    """The export names and, per imported DLL, the names imported from it,
    as objdump reads them."""
    listing = subprocess.check_output([OBJDUMP, '-p', path])
    exports = re.findall(r'^\s*\[\s*\d+\]\s+(\S+)\s*$',
                         listing.split('[Ordinal/Name Pointer] Table')[1].split('\n\n')[0], re.M)
    imports = {}
    for section in listing.split('\tDLL Name: ')[1:]:
        dll = section.split('\n', 1)[0].strip()
        body = section.split('\n\n')[0]
        imports[dll] = re.findall(r'^\s+[0-9a-f]+\s+\d+\s+(\S+)\s*$', body, re.M)
    return exports, imports


def windows_spelling(name):
    """A libpython name as python27.dll for 32-bit Windows spells it: the
    init call has no 64-bit suffix and the unicode API is the narrow one."""
    if name == 'Py_InitModule4_64':
        return 'Py_InitModule4'
    return name.replace('PyUnicodeUCS4_', 'PyUnicodeUCS2_')


@unittest.skipUnless(CROSS_COMPILER and OBJDUMP, NOT_INSTALLED)
class WindowsBuild(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(CROSS_BUILD_DIR, ignore_errors=True)
        run([CMAKE, '-S', SOURCE_ROOT, '-B', CROSS_BUILD_DIR, '-DCMAKE_TOOLCHAIN_FILE=' + TOOLCHAIN])
        cls.build_output = run([CMAKE, '--build', CROSS_BUILD_DIR, '-j8'])

    def dll(self, hand):
        return os.path.join(CROSS_BUILD_DIR, 'kalvo', 'uebungsset', hand + '.pyd')

    def test_the_package_is_ready_to_copy(self):
        for folder in ('kalvo', os.path.join('kalvo', 'uebungsset')):
            self.assertTrue(os.path.isfile(os.path.join(CROSS_BUILD_DIR, folder, '__init__.py')), folder)
        for hand in built_hands():
            self.assertTrue(os.path.isfile(self.dll(hand)), hand)

    def test_the_project_compiles_without_a_warning(self):
        warnings = [line for line in self.build_output.splitlines() if 'warning' in line.lower()]
        self.assertEqual(warnings, [])

    def test_each_module_is_a_32_bit_dll(self):
        for hand in built_hands():
            machine, characteristics, magic = pe_header(self.dll(hand))
            self.assertEqual(machine, IMAGE_FILE_MACHINE_I386, hand)
            self.assertTrue(characteristics & IMAGE_FILE_DLL, hand)
            self.assertEqual(magic, PE32_MAGIC, hand)

    def test_exports_and_imports(self):
        libpython = set(dynamic_symbols(PYTHON_LIBRARY, 'defined'))
        for hand in built_hands():
            exports, imports = pe_tables(self.dll(hand))
            self.assertEqual(exports, ['init' + hand])
            self.assertEqual(sorted(imports), ['KERNEL32.dll', 'msvcrt.dll', 'python27.dll'], hand)
            linux = set(dynamic_symbols(module_path(hand), 'undefined')) & libpython
            self.assertEqual(sorted(imports['python27.dll']), sorted(windows_spelling(n) for n in linux), hand)

    def test_lesson_data_equals_the_native_builds(self):
        for hand in built_hands():
            name = os.path.join('lesson_data', hand + '_data.cpp')
            with open(os.path.join(BUILD_DIR, name), 'rb') as native:
                with open(os.path.join(CROSS_BUILD_DIR, name), 'rb') as cross:
                    self.assertTrue(native.read() == cross.read(), hand)


@unittest.skipUnless(CROSS_COMPILER and WINE, NOT_INSTALLED if not CROSS_COMPILER else 'wine not installed: '
                     'the record compilers built for Windows are not run')
class RecordCompilersOnWindows(unittest.TestCase):
    """The path of a build on Windows itself: the record compilers built by
    the Windows toolchain, run there (under wine), write the same data."""

    def test_they_write_the_native_builds_data(self):
        build = os.path.join(BUILD_DIR, 'win32-record-compilers')
        shutil.rmtree(build, ignore_errors=True)
        run([CMAKE, '-S', SOURCE_ROOT, '-B', build, '-DCMAKE_TOOLCHAIN_FILE=' + TOOLCHAIN,
             '-DKALVO_RECORD_COMPILERS_ONLY=ON'])
        run([CMAKE, '--build', build, '-j8'])
        environment = dict(os.environ, WINEPREFIX=os.path.join(BUILD_DIR, 'wine-prefix'), WINEDEBUG='-all')
        for hand in built_hands():
            compiler = os.path.join(build, 'record_compilers', hand + '_record_compiler.exe')
            written = os.path.join(build, hand + '_data.cpp')
            self.assertEqual(subprocess.call([WINE, compiler, written], env=environment), 0, hand)
            with open(os.path.join(BUILD_DIR, 'lesson_data', hand + '_data.cpp'), 'rb') as native:
                with open(written, 'rb') as on_windows:
                    self.assertTrue(native.read() == on_windows.read(), hand)


if __name__ == '__main__':
    unittest.main()
