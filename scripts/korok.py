#!/usr/bin/env python3
"""The include rules of the source tree; exits with 1 when one is broken.

- Every include of a project file names it from the source root, with its
  layer ("data/kapcsolat.h", "common/seged.h"), and the file exists.
- No cycle between files: a component is a header with its source (x.h and
  x.cpp of one folder) and depends on every component whose header it
  includes; no two components reach each other.
- No cycle between folders: a folder depends on every folder whose files
  its files include. A folder is one with a library of its own (common,
  data, data/sema, data/motor with its engines' folders sqlite/ and pg/,
  reports, maint) or an area of app/ (app/foablak, app/kiadas, ...).
- An engine's private header (a *belso.h under data/motor/) is included
  from within data/motor/ only.
"""
import os
import re
import sys

GYOKER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAPPAK = ['common', 'data', 'reports', 'app', 'maint', 'tests', 'bench', 'help', 'telepites']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
MOTOR = 'data/motor/'


def fajlok():
    for m in MAPPAK:
        for d, _, nevek in os.walk(os.path.join(GYOKER, m)):
            for n in nevek:
                if n.endswith(('.h', '.cpp')):
                    yield os.path.relpath(os.path.join(d, n), GYOKER)


def komponens(ut):
    return os.path.splitext(ut)[0]


MODULOK = ['data/motor', 'data/sema']


def modul(ut):
    for m in MODULOK:
        if ut.startswith(m + '/'):
            return m
    return os.path.dirname(ut)


def korok(el):
    """Tarjan's strongly connected components with more than one member."""
    index, mely, verem, veremben, eredmeny = {}, {}, [], set(), []
    sys.setrecursionlimit(10000)

    def bejar(v):
        index[v] = mely[v] = len(index)
        verem.append(v)
        veremben.add(v)
        for w in sorted(el.get(v, ())):
            if w not in index:
                bejar(w)
                mely[v] = min(mely[v], mely[w])
            elif w in veremben:
                mely[v] = min(mely[v], index[w])
        if mely[v] == index[v]:
            resz = []
            while True:
                w = verem.pop()
                veremben.discard(w)
                resz.append(w)
                if w == v:
                    break
            if len(resz) > 1:
                eredmeny.append(sorted(resz))

    for v in sorted(el):
        if v not in index:
            bejar(v)
    return eredmeny


def main():
    osszes = set(fajlok())
    hibak = []
    fajlEl, mappaEl = {}, {}
    for ut in sorted(osszes):
        k = komponens(ut)
        fajlEl.setdefault(k, set())
        mappa = modul(ut)
        mappaEl.setdefault(mappa, set())
        with open(os.path.join(GYOKER, ut), encoding='utf-8') as f:
            nevek = INCLUDE.findall(f.read())
        for nev in nevek:
            if nev.endswith('.moc'):
                continue  # made by the build beside the test
            if nev not in osszes:
                hibak.append('%s: "%s" is not named from the source root' % (ut, nev))
                continue
            if nev.startswith(MOTOR) and nev.endswith('belso.h') and not ut.startswith(MOTOR):
                hibak.append('%s: "%s" is private to the engines (data/motor/)' % (ut, nev))
            if komponens(nev) != k:
                fajlEl[k].add(komponens(nev))
            if modul(nev) != mappa:
                mappaEl[mappa].add(modul(nev))
    for r in korok(fajlEl):
        hibak.append('include cycle between files: ' + ' <-> '.join(r))
    for r in korok(mappaEl):
        hibak.append('include cycle between folders: ' + ' <-> '.join(r))
    for h in hibak:
        print(h)
    if hibak:
        return 1
    print('include check: every include from the source root, no cycle between %d files '
          'or %d folders' % (len(fajlEl), len(mappaEl)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
