#!/usr/bin/python3
"""A window made taller than wide shows the upright layout at once, letterboxed when its shape
is not the canvas's, and what is open stays open when it turns back: each picture is the
`render --size` of the same moment, pixel for pixel where the window has the canvas's size.
A swipe is as long in screen px whatever the window's size.

Runs the window on a virtual X screen and resizes it with xdotool, as a window manager would:
skipped (77) without Xvfb, xdotool or PIL's X grab. `--shots DIR` keeps the screenshots.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

exe = sys.argv[1]
shots_dir = sys.argv[sys.argv.index("--shots") + 1] if "--shots" in sys.argv else None
if not shutil.which("Xvfb") or not shutil.which("xdotool"):
    print("no Xvfb or xdotool: skipped")
    sys.exit(77)
try:
    from PIL import Image, ImageChops, ImageGrab, features
except ImportError:
    print("no PIL: skipped")
    sys.exit(77)
if not features.check("xcb"):
    print("PIL cannot grab an X screen: skipped")
    sys.exit(77)

AT = "2020-04-15T03:00:00Z"
# 15 April 2020 (a Wednesday, the 1st too: cell 17) in each layout's grid.
CELL_UPRIGHT = (1 + 154 * 3 + 77, 280 + 130 * 2 + 65)
CELL_LANDSCAPE = (274 * 3 + 137, 200 + 130 * 2 + 65)
# What each check compares: parts that no clock tick or sliding link button reaches.
GRID_UPRIGHT = (0, 230, 1080, 1500)  # weekday names, grid and the month's list
PANEL_UPRIGHT = (0, 1130, 1080, 1910)  # the panel's sheet, above its edge
PANEL_LANDSCAPE = (345, 145, 1573, 930)  # the panel's box
GRID_LANDSCAPE = (0, 150, 1918, 850)  # weekday names and the grid
# How long a check looks for its picture: the app draws it in the update after the event,
# but a machine busy with other builds may take its time (the time taken is printed).
DEADLINE_S = 5.0


def render(tmp, name, size, events=None):
    out = os.path.join(tmp, name + ".png")
    cmd = [exe, "render", out, "--at", AT, "--ads", "off", "--size", size, "--frames", "30"]
    if events:
        path = os.path.join(tmp, name + ".events")
        with open(path, "w") as f:
            f.write(events + "\n")
        cmd += ["--events", path]
    subprocess.run(cmd, check=True)
    return Image.open(out).convert("RGB")


def main():
    tmp = tempfile.mkdtemp()
    displayfd_r, displayfd_w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(displayfd_w), "-screen", "0",
                             "2600x2600x24", "-nolisten", "tcp"], pass_fds=[displayfd_w],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(displayfd_w)
    app = None
    try:
        display = ":" + os.read(displayfd_r, 64).decode().strip()
        env = dict(os.environ, DISPLAY=display)
        env.pop("SDL_RENDER_DRIVER", None)

        def xdotool(*args):
            return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                                  check=True).stdout

        app = subprocess.Popen([exe, "--at", AT, "--ads", "off"], env=env, stderr=subprocess.PIPE)
        started = time.monotonic()
        window = None
        while window is None and time.monotonic() - started < 10:
            found = subprocess.run(["xdotool", "search", "--name", "Myanmar Calendar"], env=env,
                                   capture_output=True, text=True).stdout.split()
            window = found[0] if found else None
            time.sleep(0.1)
        if window is None:
            print("the window did not open")
            return 1

        # The top left corner, so that the tallest window stays on the screen.
        xdotool("windowmove", "--sync", window, "0", "0")

        def grab():
            """The window's picture. The app runs on meanwhile: a picture torn by a present
            only fails to match, and the check looks again."""
            g = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell",
                                                         window).split())
            box = (int(g["X"]), int(g["Y"]), int(g["X"]) + int(g["WIDTH"]),
                   int(g["Y"]) + int(g["HEIGHT"]))
            return ImageGrab.grab(bbox=box, xdisplay=display).convert("RGB")

        def keep(shot, name):
            shot.save(os.path.join(shots_dir or tmp, name + ".png"))

        def same(shot, want, region):
            return ImageChops.difference(shot.crop(region), want.crop(region)).getbbox() is None

        def poll(check, name):
            """How long after now a shot first passed `check`; None when none did within the
            deadline. The last shot is kept as `name`."""
            since = time.monotonic()
            while True:
                shot = grab()
                if check(shot) or time.monotonic() - since > DEADLINE_S:
                    keep(shot, name)
                    return time.monotonic() - since if check(shot) else None

        def resize(w, h):
            xdotool("windowsize", "--sync", window, str(w), str(h))

        def shows(w, h, want, region):
            return lambda shot: shot.size == (w, h) and same(shot, want, region)

        status = 0
        upright = render(tmp, "render-upright", "1080x1920")
        upright_panel = render(tmp, "render-upright-panel", "1080x1920",
                               "0 right-click %d %d" % CELL_UPRIGHT)
        landscape_panel = render(tmp, "render-landscape-panel", "1918x1080",
                                 "0 right-click %d %d" % CELL_LANDSCAPE)

        # Taller than wide: the upright layout at once.
        resize(1080, 1920)
        after = poll(shows(1080, 1920, upright, GRID_UPRIGHT), "upright")
        if after is None:
            print(f"resized to 1080x1920 the window shows no upright grid (see {shots_dir or tmp})")
            status = 1
        else:
            print(f"resized to 1080x1920: the upright grid after {after * 1000:.0f} ms")

        # A right click opens the day panel, as a sheet upright.
        xdotool("mousemove", "--window", window, *map(str, CELL_UPRIGHT), "click", "3")
        if poll(shows(1080, 1920, upright_panel, PANEL_UPRIGHT), "upright-panel") is None:
            print("the right click showed no day panel of 15 April upright")
            status = 1

        # Back to landscape: the same panel, now a box in the middle.
        resize(1918, 1080)
        after = poll(shows(1918, 1080, landscape_panel, PANEL_LANDSCAPE), "landscape-panel")
        if after is None:
            print("turned back to 1918x1080 the window does not show the panel of 15 April")
            status = 1
        else:
            print(f"resized to 1918x1080: the panel stayed open, drawn after {after * 1000:.0f} ms")

        # Shapes other than the canvas's: the canvas letterboxed, black bars beside it.
        for w, h in ((900, 1100), (600, 1700)):
            cw, ch = 1080, min(max(round(1080 * h / w), 1620), 2560)
            scale = min(w / cw, h / ch)
            left, top = (w - cw * scale) / 2, (h - ch * scale) / 2
            if left > top:
                bars, bar_boxes = "sides", [(0, 0, int(left) - 1, h), (w - int(left) + 1, 0, w, h)]
            else:
                bars, bar_boxes = "top and bottom", [(0, 0, w, int(top) - 1),
                                                     (0, h - int(top) + 1, w, h)]
            # Strips just inside the canvas's edges are drawn on.
            l, t, r, b = int(left) + 2, int(top) + 2, w - int(left) - 2, h - int(top) - 2
            strips = [(l, t, l + 6, b), (r - 6, t, r, b), (l, t, r, t + 6), (l, b - 6, r, b)]

            def letterboxed(shot):
                black = all(shot.crop(b).getextrema() == ((0, 0), (0, 0), (0, 0))
                            for b in bar_boxes)
                drawn = all(max(hi for _, hi in shot.crop(s).getextrema()) > 0 for s in strips)
                return shot.size == (w, h) and black and drawn

            resize(w, h)
            if poll(letterboxed, f"upright-{w}x{h}") is None:
                print(f"at {w}x{h} the canvas is not letterboxed with bars at the {bars}")
                status = 1
            else:
                print(f"at {w}x{h}: the upright canvas letterboxed, bars at the {bars}")

        # The swipe is measured in screen px: in a window of half the canvas's size, 40 px
        # to the left (80 canvas px) leaves April, 60 px (120 canvas px, less than the 150
        # of a swipe on the canvas) steps to May. Each is seen in the window made whole
        # again, against the render of that month.
        may = render(tmp, "render-may", "1918x1080", "0 key right")
        april = render(tmp, "render-april", "1918x1080")
        resize(1918, 1080)
        xdotool("mousemove", "--window", window, "60", "1040", "click", "1")  # the panel closes
        for pixels, want, month in ((40, april, "April"), (60, may, "May")):
            resize(959, 540)
            poll(lambda shot: shot.size == (959, 540), f"half-{pixels}")
            xdotool("mousemove", "--window", window, "480", "250", "mousedown", "1",
                    "sleep", "0.1", "mousemove", "--window", window, str(480 - pixels // 2), "250",
                    "sleep", "0.1", "mousemove", "--window", window, str(480 - pixels), "250",
                    "sleep", "0.3", "mouseup", "1")
            resize(1918, 1080)
            if poll(shows(1918, 1080, want, GRID_LANDSCAPE), f"swiped-{pixels}") is None:
                print(f"after a drag of {pixels} px in the half-size window: not {month}")
                status = 1
            else:
                print(f"a drag of {pixels} px in the half-size window: {month}")

        app.send_signal(signal.SIGTERM)
        _, err = app.communicate(timeout=20)
        if app.returncode != 0 or b"runtime error" in err or b"ERROR" in err:
            print(f"the window ended with {app.returncode}:\n{err.decode(errors='replace')}")
            status = 1
        app = None
        if status == 0:
            shutil.rmtree(tmp)
        else:
            print(f"pictures in {tmp}")
        return status
    finally:
        if app is not None:
            app.kill()
        xvfb.terminate()
        xvfb.wait()


sys.exit(main())
