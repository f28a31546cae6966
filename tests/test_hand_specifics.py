"""Runs the checks that belong to one hand alone (tests/hands/<hand>.py)."""
import importlib
import unittest

from lesson_support import built_hands


def load_tests(loader, tests, pattern):
    suite = unittest.TestSuite()
    for hand in built_hands():
        suite.addTests(loader.loadTestsFromModule(importlib.import_module('hands.' + hand)))
    return suite
