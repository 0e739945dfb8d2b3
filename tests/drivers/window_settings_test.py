#!/usr/bin/python3
"""The window keeps the language across runs in $XDG_CONFIG_HOME/myancal/settings: a click on
the language button writes it, the next run starts in it, a run without a click leaves the
file as it was, `--lang` wins for its run without writing, and a damaged file is named in one
line on stderr and left alone.

Which language a run shows is read off the button itself: its pixels equal `render`'s of the
same language. Skipped (77) without Xvfb, xdotool or PIL's X grab.
"""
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

AT = "2020-04-15T03:00:00Z"
BUTTON = (1460, 860, 1660, 920)  # the language button's image on the 1918 x 1080 canvas
CLICK = (1560, 890)


class Failure(Exception):
    pass


class NoWindow(Failure):
    pass


def button_of_render(tmp, lang):
    out = os.path.join(tmp, f"render-{lang}.png")
    subprocess.run([exe, "render", out, "--at", AT, "--ads", "off", "--lang", lang], check=True)
    return Image.open(out).convert("RGB").crop(BUTTON)


started_apps = []


class Window:
    def __init__(self, env, args):
        self.env = env
        # Twice at most: in a full test run on a loaded machine a window once failed to appear
        # within 30 s; a second start that fails as well fails the test.
        try:
            self.start(args)
        except NoWindow as e:
            print(f"  {e}; starting it once more")
            self.start(args)

    def start(self, args):
        self.app = subprocess.Popen([exe, "--at", AT, "--ads", "off", *args], env=self.env,
                                    stderr=subprocess.PIPE)
        started_apps.append(self.app)
        # Until it is mapped at the canvas's size; a loaded machine may take a while.
        deadline = time.monotonic() + 30
        self.id, size = None, None
        while time.monotonic() < deadline:
            if self.app.poll() is not None:
                _, err = self.app.communicate()
                raise Failure(f"the window ended with {self.app.returncode} before it showed:"
                              f" {err.decode(errors='replace')!r}")
            found = self.xdotool("search", "--pid", str(self.app.pid), "--name",
                                 "Myanmar Calendar", check=False).split()
            if found:
                self.id = found[0]
                shell = self.xdotool("getwindowgeometry", "--shell", self.id, check=False)
                g = dict(line.split("=", 1) for line in shell.split() if "=" in line)
                if {"X", "Y", "WIDTH", "HEIGHT"} <= g.keys():
                    self.x, self.y = int(g["X"]), int(g["Y"])
                    size = (int(g["WIDTH"]), int(g["HEIGHT"]))
                    if size == (1918, 1080):
                        return
            time.sleep(0.1)
        self.app.kill()
        self.app.wait()
        if self.id is None:
            every = self.xdotool("search", "--name", "Myanmar Calendar", check=False).split()
            raise NoWindow(f"the window did not open (windows of that name: {every})")
        raise Failure(f"the window is {size}, not 1918x1080")

    def xdotool(self, *args, check=True):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              check=check).stdout

    def click_button(self):
        self.xdotool("mousemove", "--sync", str(self.x + CLICK[0]), str(self.y + CLICK[1]))
        self.xdotool("click", "1")

    def button(self):
        self.app.send_signal(signal.SIGSTOP)  # no present while the screen is read
        try:
            box = (self.x + BUTTON[0], self.y + BUTTON[1], self.x + BUTTON[2], self.y + BUTTON[3])
            return ImageGrab.grab(bbox=box, xdisplay=self.env["DISPLAY"]).convert("RGB")
        finally:
            self.app.send_signal(signal.SIGCONT)

    def close(self):
        """Ends the app as a desktop's session does; what the app printed on stderr (without
        the leak checker's list of suppressions, in a sanitizer build)."""
        self.app.send_signal(signal.SIGTERM)
        _, err = self.app.communicate(timeout=20)
        text = err.decode(errors="replace")
        if self.app.returncode != 0 or "runtime error" in text or "ERROR" in text:
            raise Failure(f"the window ended with {self.app.returncode}: {text!r}")
        lines, in_block = [], False
        for line in text.splitlines(keepends=True):
            if line.startswith("Suppressions used:"):
                in_block = True
                if lines and lines[-1].startswith("-----"):
                    lines.pop()
            elif in_block:
                in_block = not line.startswith("-----")
            elif line.strip():
                lines.append(line)
        return "".join(lines)


def main():
    tmp = tempfile.mkdtemp()
    config = os.path.join(tmp, "config")
    settings = os.path.join(config, "myancal", "settings")
    buttons = {lang: button_of_render(tmp, lang) for lang in ("my", "en")}

    def shown(window, wanted):
        """The language the button shows once it shows `wanted`, or what it showed last after
        20 s: a loaded machine may take a while to draw the first frame or to see a click."""
        deadline = time.monotonic() + 20
        while True:
            shot = window.button()
            seen = None
            for lang, picture in buttons.items():
                if ImageChops.difference(shot, picture).getbbox() is None:
                    seen = lang
            if seen == wanted or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        if seen is None:
            shot.save(os.path.join(tmp, "button.png"))
            return f"neither language (the button: {tmp}/button.png)"
        return seen

    def written(wanted):
        """The file's bytes once they are `wanted`, or as they are after 10 s."""
        deadline = time.monotonic() + 10
        while True:
            got = content() if os.path.exists(settings) else None
            if got == wanted or time.monotonic() > deadline:
                return got
            time.sleep(0.1)

    def content():
        with open(settings, "rb") as f:
            return f.read()

    def expect(what, got, wanted):
        if got != wanted:
            raise Failure(f"{what}: {got!r}, not {wanted!r}")
        print(f"{what}: {got!r}")

    displayfd_r, displayfd_w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(displayfd_w), "-screen", "0",
                             "2558x1440x24", "-nolisten", "tcp"], pass_fds=[displayfd_w],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(displayfd_w)
    try:
        display = ":" + os.read(displayfd_r, 64).decode().strip()
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config,
                   HOME=os.path.join(tmp, "home"))
        env.pop("SDL_RENDER_DRIVER", None)

        w = Window(env, [])
        expect("no file: the first run shows", shown(w, "my"), "my")
        expect("no file written before a click", os.path.exists(settings), False)
        w.click_button()
        expect("after a click the window shows", shown(w, "en"), "en")
        expect("and the file holds", written(b"lang=en\n"), b"lang=en\n")
        expect("stderr", w.close(), "")

        os.utime(settings, (1000000000, 1000000000))
        w = Window(env, [])
        expect("the next run starts in", shown(w, "en"), "en")
        expect("stderr", w.close(), "")
        expect("a run without a click leaves its time", os.stat(settings).st_mtime, 1000000000)

        w = Window(env, ["--lang", "my"])
        expect("--lang my over the file's en shows", shown(w, "my"), "my")
        w.close()
        expect("--lang leaves the file", (content(), os.stat(settings).st_mtime),
               (b"lang=en\n", 1000000000))

        damaged = b"lang=en\ncolour=red\n\x00\xff"
        with open(settings, "wb") as f:
            f.write(damaged)
        w = Window(env, [])
        expect("a damaged file: the run shows the default", shown(w, "my"), "my")
        err = w.close()
        expect("lines on stderr", err.count("\n"), 1)
        if settings not in err:
            raise Failure(f"the line does not name the file: {err!r}")
        print(f"  {err.strip()}")
        expect("the damaged file stays", content(), damaged)

        w = Window(env, [])
        shown(w, "my")  # drawn, so the click lands on the button
        w.click_button()
        expect("a click replaces the damaged file", written(b"lang=en\n"), b"lang=en\n")
        w.close()
        shutil.rmtree(tmp)
        return 0
    except Failure as e:
        print(e)
        return 1
    finally:
        for app in started_apps:
            if app.poll() is None:
                app.kill()
                app.wait()
        xvfb.terminate()
        xvfb.wait()


sys.exit(main())
