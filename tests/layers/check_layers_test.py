#!/usr/bin/env python3
"""The layer check on small trees in a temporary folder: what it lets through and what
it refuses.  Usage: check_layers_test.py PATH_TO_check_layers.py"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None  # set from the command line

README = '''# A tree

## Layout

Some words.

    programs  | app  tools
    tools     | tools/export
    shared    | console  graphics
    base      | base

## After

    beyond | ignored
'''

# The files every case starts from: a legal tree.
TREE = {
    'README.md': README,
    'app/main.cpp': '#include "console/screen.h"\n#include "base/real.h"\n#include <vector>\n',
    'app/app.h': '#include "app/inner/detail.h"\n',
    'app/inner/detail.h': '#include "base/real.h"\n',
    'console/screen.h': '#include "base/real.h"\n#include "beside.h"\n',
    'console/beside.h': '',
    'graphics/draw.h': '#include "base/real.h"\n',
    'base/real.h': '#include "generated/not_here.h"\n',
    'base/secret/PUBLIC_HEADERS': '# the one header others see\nshown.h\n',
    'base/secret/shown.h': '',
    'base/secret/hidden.h': '',
    'base/secret/user.cpp': '#include "base/secret/hidden.h"\n',
    'base/uses_secret.cpp': '#include "base/secret/hidden.h"\n',
    'tools/export/write.h': '#include "console/screen.h"\n',
    'tools/tool.cpp': '#include "tools/export/write.h"\n',
    'tests/base/real_test.cpp': '#include "base/secret/hidden.h"\n#include "app/app.h"\n',
    'tests/support/rig.h': '#include "app/app.h"\n',
    'bench/base/real_bench.cpp': '#include "base/secret/hidden.h"\n',
    'tests/secret/hidden_test.cpp': '#include "base/secret/hidden.h"\n',
    'fuzz/target.cpp': '#include "app/main.cpp"\n',
    'docs/notes.txt': 'no source',
    'build-here/CMakeCache.txt': '',
    'build-here/CMakeFiles/probe.cpp': '#include "app/app.h"\n',
    'web/node_modules/x/y.c': '',
}


def run(tree, exceptions=None):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                f.write(text)
        command = [sys.executable, CHECK, root]
        if exceptions is not None:
            with open(os.path.join(root, 'exceptions.txt'), 'w', encoding='utf-8') as f:
                f.write(exceptions)
            command[2:2] = ['--exceptions', os.path.join(root, 'exceptions.txt')]
        done = subprocess.run(command, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class LayerCheck(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        status, out = run(TREE)
        self.assertEqual((0, ''), (status, out))

    def test_refused_includes(self):
        # (file, its text, the words of the fault)
        cases = [
            ('base/up.cpp', '#include "console/screen.h"\n', 'console/ is a layer above base/'),
            ('console/up.cpp', '#include "app/app.h"\n', 'app/ is a layer above console/'),
            ('console/side.cpp', '#include "graphics/draw.h"\n', 'graphics/ is beside console/ in its row'),
            ('app/side.cpp', '#include "tools/tool.cpp"\n', 'tools/ is beside app/ in its row'),
            ('tools/export/up.cpp', '#include "tools/tool.cpp"\n', 'tools/ is a layer above tools/export/'),
            ('console/private.cpp', '#include "base/secret/hidden.h"\n',
             'base/secret/hidden.h is private to base/'),
            ('tests/console/private_test.cpp', '#include "base/secret/hidden.h"\n',
             'base/secret/hidden.h is private to base/'),
            ('tests/ba/private_test.cpp', '#include "base/secret/hidden.h"\n',
             'base/secret/hidden.h is private to base/'),
            ('console/test_rig.cpp', '#include "tests/support/rig.h"\n', 'console/ may not include from tests/'),
            ('extra/lost.cpp', '', 'extra/lost.cpp: its folder is in no layer'),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path):
                tree = dict(TREE)
                tree[path] = text
                status, out = run(tree)
                self.assertEqual(1, status, out)
                self.assertIn(fault, out)
                self.assertEqual(2, len(out.splitlines()), out)  # the fault and the count

    def test_a_header_beside_the_file_counts_as_its_folders(self):
        tree = dict(TREE)
        tree['base/near.cpp'] = '#include "../console/beside.h"\n'
        status, out = run(tree)
        self.assertEqual(1, status)
        self.assertIn('base/near.cpp: includes console/beside.h: console/ is a layer above base/', out)

    def test_public_headers_listed_are_seen_from_everywhere(self):
        tree = dict(TREE)
        tree['app/shown.cpp'] = '#include "base/secret/shown.h"\n'
        self.assertEqual(0, run(tree)[0])
        tree['base/secret/PUBLIC_HEADERS'] = 'base/secret/shown.h\n'  # the folder's path may lead
        self.assertEqual(0, run(tree)[0])

    def test_a_known_exception_passes_until_it_is_gone(self):
        tree = dict(TREE)
        tree['base/up.cpp'] = '#include "console/screen.h"\n'
        self.assertEqual(0, run(tree, 'base/up.cpp console/screen.h  # waits for its fix\n')[0])
        status, out = run(TREE, 'base/up.cpp console/screen.h  # waits for its fix\n')
        self.assertEqual(1, status)
        self.assertIn('no longer includes console/screen.h', out)

    def test_a_readme_without_the_drawing_fails(self):
        tree = dict(TREE)
        tree['README.md'] = '# A tree\n\n## Layout\n\nWords only.\n'
        status, out = run(tree)
        self.assertNotEqual(0, status)
        self.assertIn('no layer drawing', out)


if __name__ == '__main__':
    CHECK = sys.argv.pop(1)
    unittest.main(verbosity=1)
