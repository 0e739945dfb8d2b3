"""Reads `myancal ics 2019 2060` back with a standard iCalendar parser.

Every holiday text that `myancal dump` shows for those years must come back as one all-day
event on its day, with its properties: in Unicode Burmese, or with `en` in English, whose
events keep the UIDs of the Burmese ones, so that one file updates what the other added.

usage: ics_import_check.py MYANCAL [en]
"""
import datetime
import subprocess
import sys

import icalendar

# Zawgyi keeps glyph variants at U+1060..U+109F; Burmese in Unicode never uses them.
ZAWGYI_ONLY = range(0x1060, 0x10A0)

KNOWN = {
    "my": {
        # Kason full moon of a big watat year: Buddha Day.
        (datetime.date(2026, 4, 30), "\u1017\u102F\u1012\u1039\u1013\u1021\u1001\u102B"
         "\u1010\u1031\u102C\u103A\u1014\u1031\u1037"),
        # Thingyan eve of 2035.
        (datetime.date(2035, 4, 13), "\u101E\u1004\u103A\u1039\u1000\u103C\u1014\u103A "
         "\u1021\u1000\u103C\u102D\u102F"),
        # Independence Day.
        (datetime.date(2060, 1, 4), "\u101C\u103D\u1010\u103A\u101C\u1015\u103A\u101B"
         "\u1031\u1038\u1014\u1031\u1037"),
    },
    "en": {
        (datetime.date(2026, 4, 30), "Buddha Day"),
        (datetime.date(2020, 4, 12), "Thingyan Eve"),
        (datetime.date(2020, 4, 13), "Thingyan Akya"),
        (datetime.date(2020, 4, 14), "Thingyan Akyat"),
        (datetime.date(2020, 4, 16), "Thingyan Atat"),
        (datetime.date(2020, 4, 17), "New Year's Day"),
        (datetime.date(2021, 2, 12), "Chinese New Year (Ox)"),
        (datetime.date(2060, 1, 4), "Independence Day"),
    },
}


def fail(message):
    print("ics_import_check: " + message)
    sys.exit(1)


def calendar_of(myancal, lang):
    args = [myancal, "ics", "2019", "2060", "--lang", lang]
    ics = subprocess.run(args, check=True, capture_output=True).stdout
    again = subprocess.run(args, check=True, capture_output=True).stdout
    if ics != again:
        fail("two runs give different bytes (%s)" % lang)
    return icalendar.Calendar.from_ical(ics)


def main():
    myancal = sys.argv[1]
    lang = sys.argv[2] if len(sys.argv) > 2 else "my"
    calendar = calendar_of(myancal, lang)
    dump = subprocess.run([myancal, "dump", "2019-01", "2060-12", "--lang", lang], check=True,
                          capture_output=True, text=True).stdout

    expected = []
    for line in dump.splitlines():
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        day = datetime.date.fromisoformat(fields[0])
        expected += [(day, text) for text in fields[10:13] if text]

    for prop in ("VERSION", "PRODID"):
        if prop not in calendar:
            fail("the calendar has no " + prop)
    events = list(calendar.walk("VEVENT"))
    if len(events) != len(expected):
        fail("%d events for %d holiday texts" % (len(events), len(expected)))

    got = []
    uids = set()
    summaries = set()
    for event in events:
        for prop in ("UID", "DTSTAMP", "DTSTART", "SUMMARY", "DESCRIPTION", "CATEGORIES"):
            if prop not in event:
                fail("an event has no " + prop)
        start = event.decoded("DTSTART")
        if isinstance(start, datetime.datetime):
            fail("event %s is not an all-day event" % event["UID"])
        uids.add(str(event["UID"]))
        summary = str(event["SUMMARY"])
        description = str(event["DESCRIPTION"])
        if lang == "en":
            if not (summary + description).isascii():
                fail("%s is not English: %r %r" % (start, summary, description))
            if "Myanmar Era " not in description:
                fail("%s has no Myanmar date: %r" % (start, description))
        elif any(ord(ch) in ZAWGYI_ONLY for ch in summary + description):
            fail("%s is not Unicode Burmese: %r" % (start, summary))
        got.append(start)
        summaries.add((start, summary))
        if summary == "Thingyan Akya" and start == datetime.date(2020, 4, 13):
            if "Akya 2020-04-13 23:34" not in description:
                fail("the akya day has no akya moment: %r" % description)
    if len(uids) != len(events):
        fail("%d UIDs for %d events" % (len(uids), len(events)))
    if sorted(got) != sorted(day for day, _ in expected):
        fail("the events' days are not the holiday days")
    if lang == "en" and summaries != set(expected):
        fail("the summaries are not the dump's holiday texts")
    for day, summary in KNOWN[lang]:
        if (day, summary) not in summaries:
            fail("no event %r on %s" % (summary, day))
    if lang == "en":
        burmese = {str(e["UID"]) for e in calendar_of(myancal, "my").walk("VEVENT")}
        if burmese != uids:
            fail("the English events do not keep the Burmese events' UIDs")
    print("ics_import_check: %d events read back (%s)" % (len(events), lang))


main()
