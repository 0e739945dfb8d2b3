#!/usr/bin/python3
"""Writes the static site: the page, the program, the images, the fonts cut to the texts the
app draws, the icons, the web app manifest and the service worker that keeps them all for
offline use; beside each file its gzip and brotli forms where they are smaller, for a server
that sends them as they are. The same sources give the same bytes: nothing here reads the
clock, and the worker's cache is named by the files' contents."""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

import make_font
import make_icons

try:
    import brotli
except ImportError:  # Debian's python3-brotli; without it the site has gzip forms only
    brotli = None

ZAWGYI = '/usr/share/fonts/truetype/mm/ZawgyiOne2008.ttf'
DEJAVU_BOLD = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'
# The platform's own words reach the Zawgyi faces too (where a file went, why it was not
# saved): printable ASCII is kept whatever the tour saw.
ASCII = range(0x20, 0x7F)

MANIFEST = {
    'name': 'Myanmar Calendar',
    'short_name': 'Myancal',
    'description': 'Myanmar lunar calendar with day omens, birth signs and holidays',
    'start_url': './index.html',
    'scope': './',
    'display': 'fullscreen',
    'orientation': 'any',
    'theme_color': '#121927',
    'background_color': '#121927',
    'icons': [
        {'src': 'icon-192.png', 'sizes': '192x192', 'type': 'image/png', 'purpose': 'any'},
        {'src': 'icon-512.png', 'sizes': '512x512', 'type': 'image/png', 'purpose': 'any'},
    ],
}


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == '\\' and i + 1 < len(text):
            out.append('\t' if text[i + 1] == 't' else text[i + 1])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def drawn_texts(node, program):
    """The tour's texts by face ('zawgyi', 'sans'), as the page draws them: a tab as spaces."""
    run = subprocess.run([node, '--no-experimental-fetch', program], check=True,
                         stdout=subprocess.PIPE)
    texts = {'zawgyi': [], 'sans': []}
    for line in run.stdout.decode('utf-8').splitlines():
        face, _, text = line.partition('\t')
        texts[face].append(unescape(text).replace('\t', ' '))
    if not texts['zawgyi'] or not texts['sans']:
        sys.exit('make_site.py: the text tour printed no texts for a face')
    return texts


def compressed_forms(path):
    """Writes PATH.gz and PATH.br where they are smaller than the file."""
    with open(path, 'rb') as f:
        data = f.read()
    # No name and no time in the gzip header: the same file gives the same bytes.
    forms = {'.gz': gzip.compress(data, 9, mtime=0)}
    if brotli is not None:
        forms['.br'] = brotli.compress(data, quality=11)
    for suffix, packed in forms.items():
        if len(packed) < len(data):
            with open(path + suffix, 'wb') as f:
                f.write(packed)


def main():
    args = argparse.ArgumentParser()
    args.add_argument('--program', required=True, help='folder with myancal.js and .wasm')
    args.add_argument('--texts', required=True, help='the text tour, a program for node')
    args.add_argument('--node', default='node')
    args.add_argument('--source', required=True, help='the source tree')
    args.add_argument('--out', required=True)
    a = args.parse_args()
    web = os.path.join(a.source, 'web')
    texts = drawn_texts(a.node, a.texts)
    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    os.makedirs(os.path.join(a.out, 'assets'))
    os.makedirs(os.path.join(a.out, 'fonts'))
    shutil.copy(os.path.join(web, 'index.html'), a.out)
    for name in ('myancal.js', 'myancal.wasm'):
        shutil.copy(os.path.join(a.program, name), a.out)
    assets = os.path.join(a.source, 'assets')
    for name in sorted(os.listdir(assets)):
        if name.endswith('.png'):
            shutil.copy(os.path.join(assets, name), os.path.join(a.out, 'assets'))
    missing = []
    for face, cut, source, name, extra in (
            ('zawgyi', make_font.zawgyi, ZAWGYI, 'MyancalZawgyi.woff2', ASCII),
            ('sans', make_font.sans, DEJAVU_BOLD, 'DejaVuSansBold-Latin.woff2', ())):
        try:
            cut(source, os.path.join(a.out, 'fonts', name), texts[face], extra)
        except make_font.MissingGlyphs as e:
            missing.append(str(e))
    if missing:
        sys.exit('make_site.py: %s' % '\n'.join(missing))
    make_icons.main(assets, a.out)
    with open(os.path.join(a.out, 'manifest.webmanifest'), 'w') as f:
        json.dump(MANIFEST, f, indent=2)

    files = []
    for root, _, names in os.walk(a.out):
        for name in names:
            files.append(os.path.relpath(os.path.join(root, name), a.out))
    files.sort()
    with open(os.path.join(web, 'sw.js.in')) as f:
        worker = f.read()
    build = hashlib.sha256(worker.encode())
    for name in files:
        build.update(name.encode() + b'\0')
        with open(os.path.join(a.out, name), 'rb') as f:
            build.update(hashlib.sha256(f.read()).digest())
    worker = worker.replace('@BUILD@', build.hexdigest()[:16])
    worker = worker.replace('@FILES@', json.dumps(files))
    with open(os.path.join(a.out, 'sw.js'), 'w') as f:
        f.write(worker)
    files.append('sw.js')

    raw = packed = 0
    for name in files:
        path = os.path.join(a.out, name)
        compressed_forms(path)
        raw += os.path.getsize(path)
        packed += os.path.getsize(path + '.gz' if os.path.exists(path + '.gz') else path)
    print('site: %d files, %d bytes, %d as a gzip client gets them' % (len(files), raw, packed))


if __name__ == '__main__':
    main()
