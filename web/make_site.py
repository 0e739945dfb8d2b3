#!/usr/bin/python3
"""Writes the static site: the page, the program, the images, the fonts, the icons, the web
app manifest and the service worker that keeps them all for offline use."""
import argparse
import hashlib
import json
import os
import shutil

import make_font
import make_icons

ZAWGYI = '/usr/share/fonts/truetype/mm/ZawgyiOne2008.ttf'
DEJAVU_BOLD = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'

MANIFEST = {
    'name': 'Myanmar Calendar',
    'short_name': 'Myancal',
    'description': 'Myanmar lunar calendar with day omens, birth signs and holidays',
    'start_url': './index.html',
    'scope': './',
    'display': 'fullscreen',
    'orientation': 'landscape',
    'theme_color': '#121927',
    'background_color': '#121927',
    'icons': [
        {'src': 'icon-192.png', 'sizes': '192x192', 'type': 'image/png', 'purpose': 'any'},
        {'src': 'icon-512.png', 'sizes': '512x512', 'type': 'image/png', 'purpose': 'any'},
    ],
}


def main():
    args = argparse.ArgumentParser()
    args.add_argument('--program', required=True, help='folder with myancal.js and .wasm')
    args.add_argument('--source', required=True, help='the source tree')
    args.add_argument('--out', required=True)
    a = args.parse_args()
    web = os.path.join(a.source, 'web')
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
    make_font.main(ZAWGYI, os.path.join(a.out, 'fonts', 'MyancalZawgyi.ttf'))
    make_font.latin(DEJAVU_BOLD, os.path.join(a.out, 'fonts', 'DejaVuSansBold-Latin.ttf'))
    make_icons.main(assets, a.out)
    with open(os.path.join(a.out, 'manifest.webmanifest'), 'w') as f:
        json.dump(MANIFEST, f, indent=2)

    files = []
    for root, _, names in os.walk(a.out):
        for name in names:
            files.append(os.path.relpath(os.path.join(root, name), a.out))
    files.sort()
    build = hashlib.sha256()
    for name in files:
        build.update(name.encode())
        with open(os.path.join(a.out, name), 'rb') as f:
            build.update(f.read())
    with open(os.path.join(web, 'sw.js.in')) as f:
        worker = f.read()
    worker = worker.replace('@BUILD@', build.hexdigest()[:16])
    worker = worker.replace('@FILES@', json.dumps(files))
    with open(os.path.join(a.out, 'sw.js'), 'w') as f:
        f.write(worker)


if __name__ == '__main__':
    main()
