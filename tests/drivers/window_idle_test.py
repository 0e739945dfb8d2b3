#!/usr/bin/python3
"""An untouched window shows whole pictures: what it shows after idling, having sent only
the parts that changed (the clock's ticks, a link button's slide), and what it shows after
an expose, when it sends the whole frame, are each `render` of an instant near that moment.

Opens the window at the canvas's own size on a virtual X screen: skipped (77) without Xvfb,
xdotool or PIL's X grab.
"""
import datetime
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

exe = sys.argv[1]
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

START = datetime.datetime(2020, 4, 15, 3, 0, 0)
# Frame 810 lies in the second button's rest (it has risen by frame 655, the first rises
# again from frame 1001): the picture of every frame there differs only in the clock.
RENDER_FRAMES = 811


def render_at(tmp, second):
    """`render` of the frame whose clock shows START + second, the buttons at rest."""
    at = START + datetime.timedelta(seconds=second - (RENDER_FRAMES - 1) // 60)
    out = os.path.join(tmp, f"render-{second}.png")
    subprocess.run([exe, "render", out, "--at", at.strftime("%Y-%m-%dT%H:%M:%SZ"), "--frames",
                    str(RENDER_FRAMES), "--ads", "off"], check=True)
    return Image.open(out).convert("RGB")


def main():
    tmp = tempfile.mkdtemp()
    displayfd_r, displayfd_w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(displayfd_w), "-screen", "0",
                             "2558x1440x24", "-nolisten", "tcp"], pass_fds=[displayfd_w],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(displayfd_w)
    app = None
    try:
        display = ":" + os.read(displayfd_r, 64).decode().strip()
        env = dict(os.environ, DISPLAY=display)
        env.pop("SDL_RENDER_DRIVER", None)
        app = subprocess.Popen([exe, "--at", START.strftime("%Y-%m-%dT%H:%M:%SZ"), "--ads", "off"],
                               env=env, stderr=subprocess.PIPE)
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
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env,
                                  capture_output=True, text=True, check=True).stdout
        g = dict(line.split("=") for line in geometry.split())
        box = (int(g["X"]), int(g["Y"]), int(g["X"]) + int(g["WIDTH"]),
               int(g["Y"]) + int(g["HEIGHT"]))
        if (int(g["WIDTH"]), int(g["HEIGHT"])) != (1918, 1080):
            print(f"the window is {g['WIDTH']}x{g['HEIGHT']}, not the canvas's 1918x1080")
            return 1

        renders = {}

        def matches(shot):
            """The second whose render equals the shot, else None."""
            for second in range(9, 18):
                if second not in renders:
                    renders[second] = render_at(tmp, second)
                if ImageChops.difference(shot, renders[second]).getbbox() is None:
                    return second
            return None

        def grab():
            app.send_signal(signal.SIGSTOP)  # no present while the screen is read
            try:
                return ImageGrab.grab(bbox=box, xdisplay=display).convert("RGB")
            finally:
                app.send_signal(signal.SIGCONT)

        status = 0
        # 13.5 s after the start: a dozen ticks and both buttons' slides lie behind, the
        # second button is at rest.
        time.sleep(max(0.0, started + 13.5 - time.monotonic()))
        idle = grab()
        second = matches(idle)
        if second is None:
            idle.save(os.path.join(tmp, "idle.png"))
            print(f"after idling the window shows no frame that `render` draws near 13 s"
                  f" (its picture: {tmp}/idle.png)")
            status = 1
        else:
            print(f"after idling: the frame of second {second}")
        # An expose: the window sends its whole frame again.
        subprocess.run(["xdotool", "windowunmap", "--sync", window], env=env, check=True)
        subprocess.run(["xdotool", "windowmap", "--sync", window], env=env, check=True)
        time.sleep(0.5)
        exposed = grab()
        second = matches(exposed)
        if second is not None:
            print(f"after an expose: the frame of second {second}")
        else:
            exposed.save(os.path.join(tmp, "exposed.png"))
            print(f"after an expose the window shows no frame that `render` draws near 14 s"
                  f" (its picture: {tmp}/exposed.png)")
            status = 1
        app.send_signal(signal.SIGTERM)
        _, err = app.communicate(timeout=20)
        if app.returncode != 0 or b"runtime error" in err or b"ERROR" in err:
            print(f"the window ended with {app.returncode}:\n{err.decode(errors='replace')}")
            status = 1
        app = None
        if status == 0:
            shutil.rmtree(tmp)
        return status
    finally:
        if app is not None:
            app.kill()
        xvfb.terminate()
        xvfb.wait()


sys.exit(main())
