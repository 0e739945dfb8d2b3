#!/usr/bin/python3
"""Writes the browser's fonts. ZawgyiOne gets an empty DFLT script in GSUB and an empty GPOS,
so Chromium lays the Zawgyi text out as typed instead of reordering its marks as Unicode
Myanmar; the copy has a family name of its own, as the font's licence asks of changed copies.
DejaVu Sans Bold, which draws only Latin text and digits here, keeps its Latin letters."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import otTables as ot

FAMILY = 'Myancal Zawgyi'


def empty_layout(tag):
    table = getattr(ot, tag)()
    table.Version = 0x00010000
    table.ScriptList = ot.ScriptList()
    table.ScriptList.ScriptRecord = []
    table.FeatureList = ot.FeatureList()
    table.FeatureList.FeatureRecord = []
    table.LookupList = ot.LookupList()
    table.LookupList.Lookup = []
    wrapper = newTable(tag)
    wrapper.table = table
    return wrapper


def default_script():
    record = ot.ScriptRecord()
    record.ScriptTag = 'DFLT'
    record.Script = ot.Script()
    langsys = ot.DefaultLangSys()
    langsys.LookupOrder = None
    langsys.ReqFeatureIndex = 0xFFFF
    langsys.FeatureIndex = []
    record.Script.DefaultLangSys = langsys
    record.Script.LangSysRecord = []
    return record


def main(source, target):
    font = TTFont(source)
    if 'GSUB' not in font:
        font['GSUB'] = empty_layout('GSUB')
    scripts = font['GSUB'].table.ScriptList.ScriptRecord
    scripts[:] = [s for s in scripts if s.ScriptTag != 'DFLT']
    scripts.insert(0, default_script())
    font['GSUB'].table.ScriptList.ScriptCount = len(scripts)
    font['GPOS'] = empty_layout('GPOS')
    names = font['name']
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 16):
            names.setName(FAMILY if record.nameID != 3 else FAMILY + ' (browser copy)',
                          record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(FAMILY.replace(' ', ''), 6, record.platformID, record.platEncID,
                          record.langID)
    font.save(target)


def latin(source, target):
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    options.drop_tables += ['FFTM']
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    # Basic Latin, Latin-1 and the general punctuation.
    subsetter.populate(unicodes=[*range(0x20, 0x7F), *range(0xA0, 0x100), *range(0x2010, 0x2027)])
    subsetter.subset(font)
    font.save(target)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: make_font.py ZawgyiOne2008.ttf OUT.ttf')
    main(sys.argv[1], sys.argv[2])
