#!/usr/bin/python3
"""The similar-picture bench's corpus and scoring.

  pictures.py corpus SRC OUT  photos from the packages unpacked under SRC/PACKAGE/, with their
                              variants and negatives written to OUT/corpus; OUT/truth.json and
                              OUT/sources.tsv say which photo each picture came from
  pictures.py score TRUTH NAME=RESULT.json... [--times TIMES.tsv] [--md FILE]
                              recall per variant and precision of each tool's sets
"""
import hashlib, json, os, statistics, sys
from PIL import Image, ImageEnhance, ImageOps

# Where the packages keep pictures worth a look; the rest of each package is icons and docs.
SOURCES = {
    'mate-backgrounds': ['usr/share/backgrounds'],
    'plasma-workspace-wallpapers': ['usr/share/wallpapers'],
    'ukui-wallpapers': ['usr/share/backgrounds'],
    'lomiri-wallpapers-16.04': ['usr/share/backgrounds'],
    'lomiri-wallpapers-20.04': ['usr/share/backgrounds'],
    'xfdesktop4-data': ['usr/share/backgrounds'],
    'palapeli-data': ['usr/share/palapeli'],
    'python-matplotlib-data': ['usr/share/matplotlib/mpl-data/sample_data'],
    'python3-skimage': ['usr/lib/python3/dist-packages/skimage/data'],
    'opencv-doc': ['usr/share/doc/opencv-doc/examples'],
    'stellarium-data': ['usr/share/stellarium/nebulae', 'usr/share/stellarium/landscapes'],
}
EXTS = ('.jpg', '.jpeg', '.png', '.webp')
MAX_SIDE = 2000    # originals are scaled down to this so the corpus stays a few hundred MB
MIN_SIDE = 480     # smaller sources are icons, stamps and thumbnails
MIN_COLOURS = 8000 # distinct colours in a 256x256 thumbnail: drawings and flat renders have fewer
SAME_PHOTO = 0.85  # correlation of 16x16 grey thumbnails above which two sources are one photo
VARIANTS = ['half', 'quarter', 'q60', 'png', 'crop2', 'bright10', 'exifrot']
NEGATIVES = ['crop30', 'mirror']


def flat_rgb(im):
    im = ImageOps.exif_transpose(im)
    if im.mode in ('RGBA', 'LA', 'P', 'PA'):
        im = im.convert('RGBA')
        bg = Image.new('RGBA', im.size, 'white')
        bg.alpha_composite(im)
        im = bg
    return im.convert('RGB')


def signature(im):
    g = list(im.convert('L').resize((16, 16), Image.BOX).getdata())
    m = statistics.fmean(g)
    s = statistics.pstdev(g) or 1.0
    return [(v - m) / s for v in g]


def correlation(a, b):
    return sum(x * y for x, y in zip(a, b)) / len(a)


def candidates(src):
    for pkg, roots in SOURCES.items():
        for root in roots:
            for d, _, names in os.walk(os.path.join(src, pkg, root)):
                # A Plasma wallpaper's folder holds one photo at many sizes plus a screenshot:
                # only contents/images counts, and the largest size stands for it below.
                if '/wallpapers/' in d and not d.endswith('/contents/images'):
                    continue
                for n in sorted(names):
                    if n.lower().endswith(EXTS):
                        full = os.path.join(d, n)
                        yield pkg, full, os.path.relpath(full, os.path.join(src, pkg))


def corpus(src, out):
    photos, seen_bytes = [], set()
    for pkg, full, rel in candidates(src):
        data = open(full, 'rb').read()
        digest = hashlib.sha256(data).hexdigest()
        if digest in seen_bytes:
            continue
        seen_bytes.add(digest)
        try:
            im = flat_rgb(Image.open(full))
        except Exception:
            continue
        if max(im.size) < MIN_SIDE:
            continue
        if len(im.resize((256, 256)).getcolors(1 << 16) or range(1 << 16)) < MIN_COLOURS:
            continue
        group = os.path.dirname(rel) if '/wallpapers/' in full else rel
        photos.append(dict(pkg=pkg, path='/' + rel, full=full, group=group,
                           pixels=im.size[0] * im.size[1], sig=signature(im)))
    # One photo per Plasma folder, and one per set of sources that look the same (a wallpaper at
    # several sizes, a stereo pair, one scene shot twice): the largest stands for the others.
    photos.sort(key=lambda p: -p['pixels'])
    kept = []
    for p in photos:
        if not any(k['group'] == p['group'] or correlation(k['sig'], p['sig']) >= SAME_PHOTO
                   for k in kept):
            kept.append(p)
    kept.sort(key=lambda p: (p['pkg'], p['path']))
    folder = os.path.join(out, 'corpus')
    os.makedirs(folder, exist_ok=True)
    truth = {}
    with open(os.path.join(out, 'sources.tsv'), 'w') as tsv:
        tsv.write('photo\tpackage\tpath\n')
        for i, p in enumerate(kept):
            name = 'p%03d' % i
            tsv.write(f"{name}\t{p['pkg']}\t{p['path']}\n")
            for kind, file in write_variants(flat_rgb(Image.open(p['full'])), folder, name):
                truth[file] = dict(photo=name, kind=kind)
    json.dump(truth, open(os.path.join(out, 'truth.json'), 'w'), indent=0, sort_keys=True)
    print(f'{len(kept)} photos from {len(photos)} candidate pictures, {len(truth)} files in {folder}')


def write_variants(im, folder, name):
    if max(im.size) > MAX_SIDE:
        im = im.copy()
        im.thumbnail((MAX_SIDE, MAX_SIDE), Image.LANCZOS)
    w, h = im.size

    def save(kind, pic, ext='jpg', **kw):
        file = f'{name}-{kind}.{ext}'
        pic.save(os.path.join(folder, file), **({'quality': 90} if ext == 'jpg' else {}) | kw)
        return kind, file

    yield save('original', im, quality=95)
    yield save('half', im.resize((w // 2, h // 2), Image.LANCZOS))
    yield save('quarter', im.resize((w // 4, h // 4), Image.LANCZOS))
    yield save('q60', im, quality=60)
    yield save('png', im, 'png')
    dx, dy = round(w * 0.02), round(h * 0.02)  # 2 % off each edge
    yield save('crop2', im.crop((dx, dy, w - dx, h - dy)))
    yield save('bright10', ImageEnhance.Brightness(im).enhance(1.10))
    # Pixels stored turned 90° counter-clockwise; Orientation 6 asks a viewer to turn them back.
    exif = Image.Exif()
    exif[0x0112] = 6
    yield save('exifrot', im.transpose(Image.ROTATE_90), exif=exif)
    # Negatives: the top-left 30 % of each side (a region away from the centre), and the mirror.
    yield save('crop30', im.crop((0, 0, round(w * 0.3), round(h * 0.3))))
    yield save('mirror', im.transpose(Image.FLIP_LEFT_RIGHT))


def pairs_in(sets):
    for s in sets:
        s = sorted(s)
        for i in range(len(s)):
            for j in range(i + 1, len(s)):
                yield s[i], s[j]


def load_sets(result):
    data = json.load(open(result))
    if isinstance(data, list):  # the dupeGuru driver writes a list of sets of names
        return [[os.path.basename(f) for f in s] for s in data]
    return [[os.path.basename(r['path']) for r in s['rows']] for s in data['sets']]


def score(truth_file, results, times, md):
    truth = json.load(open(truth_file))
    photos = sorted({t['photo'] for t in truth.values()})
    orig = {t['photo']: f for f, t in truth.items() if t['kind'] == 'original'}
    by_kind = {k: {t['photo']: f for f, t in truth.items() if t['kind'] == k} for k in VARIANTS}
    header = ['run'] + VARIANTS + ['all variants', 'precision', 'same-set pairs', 'false pairs',
                                   'first (s / 1,000 pictures)', 'cached (s / 1,000 pictures)']
    rows, falses = [], {}
    for name, result in results:
        sets = load_sets(result)
        set_of = {f: i for i, s in enumerate(sets) for f in s}
        row = [name]
        hits_all = 0
        for k in VARIANTS:
            hits = sum(1 for p in photos if orig[p] in set_of and set_of.get(by_kind[k][p]) == set_of[orig[p]])
            hits_all += hits
            row.append('%.1f %%' % (100 * hits / len(photos)))
        row.append('%.1f %%' % (100 * hits_all / (len(photos) * len(VARIANTS))))
        pairs = list(pairs_in(sets))
        bad = [(a, b) for a, b in pairs
               if truth[a]['photo'] != truth[b]['photo'] or {truth[a]['kind'], truth[b]['kind']} & set(NEGATIVES)]
        falses[name] = bad
        row.append('%.2f %%' % (100 * (1 - len(bad) / len(pairs))) if pairs else '-')
        row += [str(len(pairs)), str(len(bad))]
        t = times.get(name, ('', ''))
        row += [('%.2f' % (float(x) * 1000 / len(truth))) if x else '' for x in t]
        rows.append(row)
    table = ['| ' + ' | '.join(header) + ' |', '|' + '---|' * len(header)]
    table += ['| ' + ' | '.join(r) + ' |' for r in rows]
    text = f'{len(photos)} photos, {len(truth)} pictures (each photo: original, {len(VARIANTS)} variants, {len(NEGATIVES)} negatives)\n\n'
    text += '\n'.join(table) + '\n\nFalse pairs of each run, by the photos they join (most first):\n\n'
    src = dict(l.rstrip('\n').split('\t', 2)[0::2] for l in open(os.path.join(os.path.dirname(truth_file), 'sources.tsv')))
    for name, bad in falses.items():
        joined = {}
        for a, b in bad:
            pa, pb = sorted((truth[a]['photo'], truth[b]['photo']))
            key = f'{pa} ~ {pb}' if pa != pb else f'{pa} ~ its own negative'
            joined.setdefault(key, []).append(f'{a} ~ {b}')
        text += f'- {name}: {len(bad)} false pairs\n'
        for key, ps in sorted(joined.items(), key=lambda kv: -len(kv[1]))[:8]:
            names = ', '.join(os.path.basename(src[p]) for p in key.split(' ~ ') if p in src)
            text += f'  - {key} ({names}): {len(ps)}, e.g. {ps[0]}\n'
    print(text)
    if md:
        open(md, 'w').write(text)


def main(argv):
    if argv[0] == 'corpus':
        corpus(argv[1], argv[2])
    elif argv[0] == 'score':
        times, md, results = {}, None, []
        args = iter(argv[2:])
        for a in args:
            if a == '--times':
                for line in open(next(args)):
                    name, first, cached = (line.rstrip('\n').split('\t') + ['', ''])[:3]
                    times[name] = (first, cached)
            elif a == '--md':
                md = next(args)
            else:
                results.append(a.split('=', 1))
        score(argv[1], results, times, md)


if __name__ == '__main__':
    main(sys.argv[1:])
