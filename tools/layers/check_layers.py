#!/usr/bin/env python3
"""Fails when a source file includes a header it may not see.

The layers are the rows of the drawing in README.md's Layout section (lines of the
form `label | folder folder ...`, the topmost row first).  A file may include headers
of its own layer and of every row below its own; never of a row above, nor of a
neighbour in its own row.  tests/, bench/ and fuzz/ stand above every row.

A folder may declare its public headers in a file PUBLIC_HEADERS (one path a line,
relative to that folder; `#` starts a comment).  Its other headers, and those of its
subfolders, are private to the layer the folder belongs to; a test or benchmark folder
named after that layer or after the header's folder in it (tests/ac for ac/,
tests/window for platform/window/) may include them too, as it tests them.  A
folder without the file keeps every header public.

Known exceptions, each awaiting its fix, are listed in exceptions.txt beside this
script (`includer  included  # why`); one that no longer occurs fails the check too,
so that the list only shrinks.

Usage: check_layers.py [--exceptions FILE] [SOURCE_ROOT]
(default: the checkout this script is in, with the exceptions.txt beside it)
"""

import argparse

import os
import re
import subprocess
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.c', '.cc', '.cpp', '.inc')
ABOVE_ALL = ('tests', 'bench', 'fuzz')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def read_layers(root):
    """The rows of README's Layout drawing: a list of lists of folder paths."""
    with open(os.path.join(root, 'README.md'), encoding='utf-8') as readme:
        lines = readme.read().splitlines()
    rows, in_layout = [], False
    for line in lines:
        if line.startswith('## '):
            if in_layout:
                break
            in_layout = line.strip() == '## Layout'
            continue
        if in_layout and line.startswith('    ') and '|' in line:
            folders = line.split('|', 1)[1].split()
            if folders:
                rows.append([f.strip('/') for f in folders])
    if not rows:
        raise SystemExit('check_layers: README.md has no layer drawing under "## Layout"')
    return rows


def source_files(root):
    """Tracked and untracked (not ignored) sources; outside git every file below root
    but those of build folders (CMakeCache.txt) and of npm's node_modules."""
    if os.path.exists(os.path.join(root, '.git')):
        listed = subprocess.run(['git', '-C', root, 'ls-files', '-co', '--exclude-standard'],
                                check=True, capture_output=True, text=True).stdout.split('\n')
        paths = [p for p in listed if p]
    else:
        paths = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = sorted(d for d in dirs if not d.startswith('.') and d != 'node_modules'
                             and not os.path.isfile(os.path.join(folder, d, 'CMakeCache.txt')))
            rel = os.path.relpath(folder, root)
            paths += [os.path.normpath(os.path.join(rel, f)) for f in files]
    return sorted(p for p in paths if p.endswith(SOURCE_SUFFIXES) and '/' in p
                  and os.path.isfile(os.path.join(root, p)))


def public_headers(root, paths):
    """Folder -> the set of its public headers (paths from root), for each declaring one."""
    declared = {}
    for folder in sorted({os.path.dirname(p) for p in paths}):
        while folder and folder not in declared:
            listing = os.path.join(root, folder, 'PUBLIC_HEADERS')
            if os.path.isfile(listing):
                names = set()
                with open(listing, encoding='utf-8') as f:
                    for line in f:
                        name = line.split('#', 1)[0].strip()
                        if name.startswith(folder + '/'):
                            name = name[len(folder) + 1:]
                        if name:
                            names.add(folder + '/' + name)
                declared[folder] = names
            else:
                declared[folder] = None
            folder = os.path.dirname(folder)
    return {f: names for f, names in declared.items() if names is not None}


def read_exceptions(path):
    exceptions = set()
    if path:
        with open(path, encoding='utf-8') as f:
            for line in f:
                fields = line.split('#', 1)[0].split()
                if len(fields) == 2:
                    exceptions.add((fields[0], fields[1]))
    return exceptions


class Layers:
    def __init__(self, rows):
        self.row_of = {}
        for depth, row in enumerate(rows):
            for folder in row:
                self.row_of[folder] = depth

    def layer_of(self, path):
        """The longest layer folder that holds the file path, or None."""
        return self.layer_of_folder(os.path.dirname(path))

    def layer_of_folder(self, folder):
        while folder:
            if folder in self.row_of:
                return folder
            folder = os.path.dirname(folder)
        return None


def tests_it(path, owner, included):
    """Whether path, in tests/NAME or bench/NAME, tests the header included: NAME is
    its layer's folder (ac for ac/, export for tools/export/) or one of the layer's
    folders that hold the header (window for platform/window/).  A fuzz target feeds
    one piece of a layer directly, private or not, so fuzz/ may include any header."""
    parts = path.split('/')
    if parts[0] == 'fuzz':
        return True
    if parts[0] not in ('tests', 'bench') or len(parts) < 3:
        return False
    inside = os.path.dirname(included)[len(owner):].split('/')
    return parts[1] == owner.split('/')[-1] or parts[1] in inside


def private_owner(included, declared, layers):
    """The layer an included header is private to, or None when it is public."""
    folder = os.path.dirname(included)
    while folder:
        if folder in declared:
            return None if included in declared[folder] else layers.layer_of_folder(folder)
        folder = os.path.dirname(folder)
    return None


def check(root, exceptions):
    layers = Layers(read_layers(root))
    paths = source_files(root)
    declared = public_headers(root, paths)
    faults, used = [], set()
    for path in paths:
        top = path.split('/', 1)[0]
        above_all = top in ABOVE_ALL
        own = None if above_all else layers.layer_of(path)
        if not above_all and own is None:
            faults.append(f'{path}: its folder is in no layer of README.md\'s Layout')
            continue
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for quote, name in INCLUDE.findall(text):
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
            if quote == '"' and os.path.isfile(os.path.join(root, beside)):
                included = beside
            elif os.path.isfile(os.path.join(root, name)):
                included = os.path.normpath(name)
            else:
                continue  # a system or generated header
            fault = None
            target = layers.layer_of(included)
            owner = private_owner(included, declared, layers)
            if owner is not None and owner != own:
                if not tests_it(path, owner, included):
                    fault = f'{included} is private to {owner}/'
            elif not above_all and target is not None and target != own:
                if layers.row_of[target] < layers.row_of[own]:
                    fault = f'{target}/ is a layer above {own}/'
                elif layers.row_of[target] == layers.row_of[own]:
                    fault = f'{target}/ is beside {own}/ in its row'
            elif not above_all and target is None and included.split('/', 1)[0] in ABOVE_ALL:
                fault = f'{own}/ may not include from {included.split("/", 1)[0]}/'
            if fault:
                if (path, included) in exceptions:
                    used.add((path, included))
                else:
                    faults.append(f'{path}: includes {included}: {fault}')
    for path, included in sorted(exceptions - used):
        faults.append(f'exception {path} no longer includes {included} against the layers: '
                      'remove the line')
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description='Checks the includes against the layers.')
    parser.add_argument('--exceptions', help='the known exceptions (none unless given, '
                        'or the ones beside this script when no root is given)')
    parser.add_argument('root', nargs='?', help='the source tree')
    args = parser.parse_args()
    root = os.path.abspath(args.root or os.path.join(here, '..', '..'))
    exceptions = args.exceptions or (None if args.root else os.path.join(here, 'exceptions.txt'))
    faults = check(root, read_exceptions(exceptions))
    for fault in faults:
        print(fault)
    if faults:
        print(f'check_layers: {len(faults)} include(s) against the layers (see README.md, Layout)')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
