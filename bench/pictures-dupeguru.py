#!/usr/bin/python3
"""dupeGuru's picture mode without its window: the scan its Qt app starts, on one folder.

  pictures-dupeguru.py [--match-scaled] [--threshold N] --cache FILE --out SETS.json FOLDER

Writes the sets as a JSON list of lists of paths. The options are dupeGuru's own preferences:
threshold is "filter hardness" (95 by default), --match-scaled "match pictures of different
dimensions" (off by default); the file kinds may mix and the scan is "contents" (fuzzy blocks),
as by default. The picture cache is dupeGuru's default SQLite one, at FILE.
"""
import argparse, json, os, sys
from pathlib import Path

os.environ.setdefault('QT_QPA_PLATFORM', 'offscreen')
sys.path.insert(0, '/usr/share/dupeguru')

from PyQt5.QtGui import QGuiApplication  # noqa: E402

# The blocks are read with QImage, as in the app, so a Qt application object must exist.
qapp = QGuiApplication(sys.argv[:1])

import core.pe.photo  # noqa: E402
from core.directories import Directories  # noqa: E402
from core.pe.scanner import ScannerPE  # noqa: E402
from core.scanner import ScanType  # noqa: E402
from qt.pe.photo import File as QtPhoto  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--match-scaled', action='store_true')
    ap.add_argument('--threshold', type=int, default=95)
    ap.add_argument('--cache', required=True)
    ap.add_argument('--out', required=True)
    ap.add_argument('folder')
    a = ap.parse_args()
    core.pe.photo.PLAT_SPECIFIC_PHOTO_CLASS = QtPhoto
    dirs = Directories()
    dirs.add_path(Path(a.folder).resolve())
    files = list(dirs.get_files(fileclasses=[QtPhoto]))
    scanner = ScannerPE()
    scanner.scan_type = ScanType.FUZZYBLOCK
    scanner.min_match_percentage = a.threshold
    scanner.mix_file_kind = True
    scanner.match_scaled = a.match_scaled
    scanner.cache_path = a.cache
    groups = scanner.get_dupe_groups(files)
    json.dump([[str(f.path) for f in g] for g in groups], open(a.out, 'w'), indent=0)
    print(f'{len(files)} files, {len(groups)} sets', file=sys.stderr)


if __name__ == '__main__':
    main()
