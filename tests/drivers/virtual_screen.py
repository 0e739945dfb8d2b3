"""The window tests' virtual X screen: the checks that skip a test (77) on a machine without
what it needs, and an Xvfb server of a given size with the environment that reaches it."""
import os
import shutil
import subprocess
import sys


def skip_without_tools():
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("no Xvfb or xdotool: skipped")
        sys.exit(77)
    try:
        from PIL import features
    except ImportError:
        print("no PIL: skipped")
        sys.exit(77)
    if not features.check("xcb"):
        print("PIL cannot grab an X screen: skipped")
        sys.exit(77)


class VirtualScreen:
    """An Xvfb screen of `size` ("WxHxD"); `env` reaches it, with `extra_env` set."""

    def __init__(self, size, **extra_env):
        displayfd_r, displayfd_w = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(displayfd_w), "-screen", "0",
                                      size, "-nolisten", "tcp"], pass_fds=[displayfd_w],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(displayfd_w)
        try:
            number = os.read(displayfd_r, 64).decode().strip()
        finally:
            os.close(displayfd_r)
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number, **extra_env)
        self.env.pop("SDL_RENDER_DRIVER", None)

    def stop(self):
        self.xvfb.terminate()
        self.xvfb.wait()
