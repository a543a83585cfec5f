"""Headless Chromium driven through its DevTools protocol on a pipe (no network port, no
websocket library): open a page, evaluate script, send keys and mouse events, and collect the
page's console errors, exceptions and requests."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import zlib


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    def __init__(self, width=1280, height=1024, scale=1, chromium=None, extra=()):
        self.profile = tempfile.mkdtemp(prefix="velkaro-chromium-")
        command_read, self._command_write = os.pipe()
        self._reply_read, reply_write = os.pipe()

        def pipes():
            # Chromium reads commands on descriptor 3 and answers on 4. Copies first, as
            # either pipe may already be one of those numbers.
            read_copy, write_copy = os.dup(command_read), os.dup(reply_write)
            os.dup2(read_copy, 3)
            os.dup2(write_copy, 4)

        self.process = subprocess.Popen(
            [chromium or find_chromium(), "--headless=new", "--no-sandbox",
             "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--disable-background-networking", "--disable-component-update",
             "--disable-default-apps", "--disable-sync", "--no-first-run",
             "--disable-features=Translate,MediaRouter,OptimizationHints",
             "--window-size=%d,%d" % (width, height),
             "--force-device-scale-factor=%g" % scale, *extra, "about:blank"],
            preexec_fn=pipes, close_fds=False, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(command_read)
        os.close(reply_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.call(domain + ".enable", session=True)
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=width,
                  height=height, deviceScaleFactor=scale, mobile=False)

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        os.close(self._command_write)
        os.close(self._reply_read)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("Chromium did not answer")
            chunk = os.read(self._reply_read, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium ended")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=False, timeout=60, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self._command_write, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", session=True, expression=expression,
                           returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise RuntimeError("script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def open(self, url, ready="window.velkaroReady || window.velkaroProblem", timeout=30):
        self.call("Page.navigate", session=True, url=url)
        started = time.monotonic()
        while time.monotonic() - started < timeout:
            if self.evaluate("Boolean(%s)" % ready):
                return time.monotonic() - started
            time.sleep(0.05)
        raise TimeoutError("the page did not get ready: " + url)

    def key(self, key, code, key_code, down=True):
        self.call("Input.dispatchKeyEvent", session=True, type="keyDown" if down else "keyUp",
                  key=key, code=code, windowsVirtualKeyCode=key_code)

    def mouse(self, kind, x, y, button="left", clicks=1):
        self.call("Input.dispatchMouseEvent", session=True, type=kind, x=x, y=y,
                  button=button if kind != "mouseMoved" else "none", clickCount=clicks)

    def drag(self, start, end, steps=10):
        self.mouse("mouseMoved", *start)
        self.mouse("mousePressed", *start)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.call("Input.dispatchMouseEvent", session=True, type="mouseMoved", x=x, y=y,
                      button="left", buttons=1)
        self.mouse("mouseReleased", *end)

    def canvas_png(self):
        data = self.evaluate("document.getElementById('graph').toDataURL('image/png')")
        return base64.b64decode(data.split(",", 1)[1])

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", session=True,
                                          format="png")["data"])

    def problems(self):
        """Console errors, uncaught exceptions and failed loads seen so far."""
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.exceptionThrown":
                found.append("exception: %s" % params["exceptionDetails"])
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "warning", "assert"):
                found.append("console %s: %s" % (params["type"], params.get("args")))
            elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
                found.append("log: %s" % params["entry"].get("text"))
            elif method == "Network.loadingFailed":
                found.append("load failed: %s" % params)
        return found

    def requests(self):
        return [event["params"]["request"]["url"] for event in self.events
                if event["method"] == "Network.requestWillBeSent"]


def read_png(data):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, chunks, header = 8, [], None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            chunks.append(body)
    width = int.from_bytes(header[0:4], "big")
    height = int.from_bytes(header[4:8], "big")
    depth, colour, interlace = header[8], header[9], header[12]
    assert depth == 8 and colour in (2, 6) and interlace == 0, "unsupported PNG"
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def differing_share(first, second, tolerance=24):
    """The share of pixels where a colour channel differs by more than `tolerance`."""
    w1, h1, c1, rows1 = read_png(first)
    w2, h2, c2, rows2 = read_png(second)
    assert (w1, h1) == (w2, h2), "sizes differ: %dx%d and %dx%d" % (w1, h1, w2, h2)
    differing = 0
    for y in range(h1):
        a, b = rows1[y], rows2[y]
        for x in range(w1):
            i, j = x * c1, x * c2
            if (abs(a[i] - b[j]) > tolerance or abs(a[i + 1] - b[j + 1]) > tolerance
                    or abs(a[i + 2] - b[j + 2]) > tolerance):
                differing += 1
    return differing / (w1 * h1)
