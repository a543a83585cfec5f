#!/usr/bin/python3
"""The road of a graph as a user walks it, through real input events only.

Starts the real viewer on its own virtual X server (no window manager) and drives it with
xdotool: mouse clicks and key presses at the window system, nothing called in the program.
Widgets are found by their accessible names and roles (the screen-reader interface, AT-SPI,
which must run on a session bus: run this under dbus-run-session), never by remembered pixel
positions. A screenshot of every step is written to the output folder and inspected.

    gui_road.py --velkaro BIN --cli BIN --family FILE.velk --gedcom FILE.ged --royal FILE.ged
                --out FOLDER
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi

STEP_TIMEOUT = 20.0  # seconds a step may take to show its result on a slow machine


class RoadFailure(Exception):
    pass


class Screen:
    """A virtual X server of its own, with screenshots and input events."""

    def __init__(self, width=1280, height=1024):
        self.width = width
        self.height = height
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RoadFailure("Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()

    def env(self):
        return dict(os.environ, DISPLAY=self.display)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env(), check=True)

    def key(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", "--sync", x, y)
        time.sleep(0.1)
        self.xdotool("click", "--repeat", repeat, "--delay", "80", 1)

    def shot(self, path):
        """Saves the screen as PNG and returns its pixels as rows of (r, g, b)."""
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             env=self.env(), check=True, capture_output=True).stdout
        subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)
        return Image(ppm)

    def close(self):
        self.server.terminate()
        self.server.wait()


class Image:
    """A screenshot: binary PPM (P6, 8 bits) read into memory."""

    def __init__(self, ppm):
        fields = []
        at = 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            start = at
            while not ppm[at:at + 1].isspace():
                at += 1
            fields.append(ppm[start:at])
        at += 1
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[at:]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def colourful(self, box, step=3):
        """How many sampled pixels in the box are neither black, white nor grey."""
        x0, y0, w, h = box
        count = 0
        for y in range(max(0, y0), min(self.height, y0 + h), step):
            for x in range(max(0, x0), min(self.width, x0 + w), step):
                r, g, b = self.pixel(x, y)
                if max(r, g, b) - min(r, g, b) > 60:
                    count += 1
        return count

    def middle(self, box, step=3):
        """The mean place of the colourful pixels in the box (see colourful), or None."""
        x0, y0, w, h = box
        sx = sy = n = 0
        for y in range(max(0, y0), min(self.height, y0 + h), step):
            for x in range(max(0, x0), min(self.width, x0 + w), step):
                r, g, b = self.pixel(x, y)
                if max(r, g, b) - min(r, g, b) > 60:
                    sx, sy, n = sx + x, sy + y, n + 1
        return (sx / n, sy / n) if n else None

    def count(self, colour, box, step=1):
        """How many pixels in the box have exactly this colour."""
        x0, y0, w, h = box
        found = 0
        for y in range(max(0, y0), min(self.height, y0 + h), step):
            for x in range(max(0, x0), min(self.width, x0 + w), step):
                if self.pixel(x, y) == colour:
                    found += 1
        return found

    def label_cell(self, box, step=2):
        """A pixel of a label's red or blue text cell in the box, or None."""
        x0, y0, w, h = box
        for y in range(max(0, y0), min(self.height, y0 + h), step):
            for x in range(max(0, x0), min(self.width, x0 + w), step):
                r, g, b = self.pixel(x, y)
                if g < 80 and ((r > 180 and b < 80) or (b > 220 and r < 80)):
                    return x, y
        return None

    def orange(self, box, step=2):
        """How many sampled pixels in the box are of the path's orange, lit or shaded."""
        x0, y0, w, h = box
        count = 0
        for y in range(max(0, y0), min(self.height, y0 + h), step):
            for x in range(max(0, x0), min(self.width, x0 + w), step):
                r, g, b = self.pixel(x, y)
                if r > 150 and 0.35 * r < g < 0.65 * r and b < 60:
                    count += 1
        return count

    def differs(self, other, box, step=3):
        x0, y0, w, h = box
        changed = 0
        for y in range(max(0, y0), min(self.height, y0 + h), step):
            for x in range(max(0, x0), min(self.width, x0 + w), step):
                if self.pixel(x, y) != other.pixel(x, y):
                    changed += 1
        return changed


def shows_picture(screen, picture, box, step=7):
    """Whether the picture is what the screen shows in the box, the window's view at its top
    left, middle or bottom right (the view lies inside its frame): at most 2 % of the sampled
    pixels differ by more than 24 in a channel at the best of these places."""
    x0, y0, w, h = box
    if picture.width > w or picture.height > h:
        return False
    best = None
    spare_x, spare_y = w - picture.width, h - picture.height
    for dy in sorted({0, spare_y // 2, spare_y}):
        for dx in sorted({0, spare_x // 2, spare_x}):
            differing = sampled = 0
            for y in range(0, picture.height, step):
                for x in range(0, picture.width, step):
                    a = picture.pixel(x, y)
                    b = screen.pixel(x0 + dx + x, y0 + dy + y)
                    sampled += 1
                    if max(abs(p - q) for p, q in zip(a, b)) > 24:
                        differing += 1
            share = differing / sampled
            best = share if best is None else min(best, share)
            if best <= 0.02:
                return True
    return False


def describe(acc):
    try:
        return f"{acc.getRoleName()} '{acc.name}'"
    except Exception:
        return "(gone)"


class Viewer:
    """The running program seen through its accessible objects."""

    def __init__(self, screen, velkaro, document, settings, log="velkaro.log"):
        env = screen.env()
        env.update(XDG_CONFIG_HOME=os.path.join(settings, "config"),
                   XDG_DATA_HOME=os.path.join(settings, "data"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   # The road finds widgets by their English names, whatever the machine speaks.
                   LANGUAGE="en", LC_ALL="C.UTF-8")
        self.log = open(os.path.join(settings, log), "w")
        self.process = subprocess.Popen([velkaro, document], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.app = self.wait_for(self._find_app, "the program on the accessibility bus")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            # Two programs may run at once: this one is the process started here.
            if (app is not None and app.name == "Velkaro"
                    and app.get_process_id() == self.process.pid):
                return app
        return None

    def wait_for(self, find, what, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RoadFailure(f"the program ended (status {self.process.returncode}) "
                                  f"while waiting for {what}")
            try:
                found = find()
            except Exception:  # objects vanish while they are looked at
                found = None
            if found:
                return found
            time.sleep(0.2)
        raise RoadFailure(f"not found in {timeout:.0f} s: {what}")

    def all(self, role, name=None, within=None, limit=4000, showing=True):
        """Every object of the role (and name), depth first, skipping table cells."""
        found = []
        stack = [within or self.app]
        seen = 0
        while stack and seen < limit:
            acc = stack.pop()
            seen += 1
            try:
                r = acc.getRoleName()
                n = acc.name
                states = acc.getState()
            except Exception:
                continue
            if showing and not states.contains(pyatspi.STATE_SHOWING) and r != "application":
                continue
            if r == role and (name is None or n == name):
                found.append(acc)
            if r in ("table cell", "list item"):
                continue
            try:
                count = acc.childCount
            except Exception:
                continue
            for i in reversed(range(min(count, 400))):
                child = acc.getChildAtIndex(i)
                if child is not None:
                    stack.append(child)
        return found

    def person_panel_text(self):
        """What the Person panel shows, or None while it is hidden."""
        stack = [self.app]
        seen = 0
        while stack and seen < 4000:
            acc = stack.pop()
            seen += 1
            try:
                role = acc.getRoleName()
                if not acc.getState().contains(pyatspi.STATE_SHOWING) and role != "application":
                    continue
                if acc.name == "Person" and role not in ("menu item", "push button"):
                    text = acc.queryText().getText(0, -1)
                    if text:
                        return text
            except Exception:
                pass
            if role in ("table cell", "list item"):
                continue
            try:
                stack.extend(acc.getChildAtIndex(i) for i in range(min(acc.childCount, 400)))
            except Exception:
                continue
        return None

    def one(self, role, name=None, within=None, what=None):
        return self.wait_for(lambda: (self.all(role, name, within) or [None])[0],
                             what or f"{role} '{name}'")

    def gone(self, role, name, what):
        self.wait_for(lambda: not self.all(role, name), what)

    @staticmethod
    def box(acc):
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    @staticmethod
    def centre(acc):
        x, y, w, h = Viewer.box(acc)
        return (x + w // 2, y + h // 2)

    def ended(self, timeout):
        try:
            self.process.wait(timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


class Road:
    def __init__(self, args):
        self.args = args
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.settings = tempfile.mkdtemp(prefix="velkaro-road-")
        self.screen = Screen()
        self.viewer = None
        self.other = None  # a second program, while one runs
        self.step_number = 0
        self.shots = []

    def shot(self, name):
        self.step_number += 1
        path = os.path.join(self.out, f"{self.step_number:02d}_{name}.png")
        self.shots.append(path)
        return self.screen.shot(path)

    # Helpers over the viewer -------------------------------------------------------------

    def click(self, acc, repeat=1):
        x, y = Viewer.centre(acc)
        self.screen.click(x, y, repeat)

    def windows(self):
        """The windows inside the main window (the person lists, forms and graphs)."""
        area = self.viewer.one("layered pane", what="the main window's window area")
        return [f for f in self.viewer.all("frame", within=area)]

    def hold_key(self, window, key, shot):
        """Holds a key down in the window for 0.3 s; the screen after, saved as `shot`."""
        self.click(window)
        self.screen.xdotool("keydown", key)
        time.sleep(0.3)
        self.screen.xdotool("keyup", key)
        time.sleep(0.5)
        return self.shot(shot)

    @staticmethod
    def shows_document(name, title):
        """Whether a window's title names the document (numbered when it has several, or
        followed by what a graph window shows)."""
        # An unsaved document's name carries a "*" (Qt's modified mark).
        return (re.fullmatch(re.escape(title) + r"\*?(:\d+)?", name) is not None
                or re.match(re.escape(title) + r"\*?: ", name) is not None)

    def frame(self, title):
        """A window inside the main window by its document's title."""
        return self.viewer.wait_for(
            lambda: ([f for f in self.windows() if self.shows_document(f.name, title)]
                     or [None])[0], f"the window '{title}'")

    def frames(self, title):
        return [f for f in self.windows() if self.shows_document(f.name, title)]

    def message_box(self, text_start):
        """A message box whose text begins so; returns the box."""
        def find():
            for dialog in self.viewer.all("dialog") + self.viewer.all("alert"):
                for label in self.viewer.all("label", within=dialog):
                    if label.name.startswith(text_start):
                        return dialog
            return None
        return self.viewer.wait_for(find, f"a message box '{text_start}...'")

    def no_message_box(self):
        boxes = self.viewer.all("dialog") + self.viewer.all("alert")
        if boxes:
            texts = [l.name for b in boxes for l in self.viewer.all("label", within=b)]
            raise RoadFailure(f"an unexpected box: {texts}")

    @staticmethod
    def selected_item(listed):
        """The text of the selected item of a list, or ''."""
        for i in range(listed.childCount):
            item = listed.getChildAtIndex(i)
            if item is not None and item.getState().contains(pyatspi.STATE_SELECTED):
                return item.name
        return ""

    def set_field(self, name, text, within=None):
        field = self.viewer.one("text", name, within=within, what=f"the field '{name}'")
        self.click(field)
        self.screen.key("ctrl+a")
        self.screen.type(text)

    def graph_windows(self):
        """The 3D windows: MDI windows whose view draws with OpenGL (no accessible children
        but the view itself)."""
        return [f for f in self.windows()
                if not self.viewer.all("table", within=f) and
                not self.viewer.all("push button", "OK", within=f)]

    def focus_main(self):
        """Without a window manager the keyboard goes where the pointer is, and a closed
        dialog gives it back to nobody: a click on the status bar gives it to the main
        window, as a user clicks a window before typing."""
        bar = self.viewer.one("status bar", what="the status bar")
        x, y, w, h = Viewer.box(bar)
        self.screen.click(x + w // 3, y + h // 2)

    def tile(self, how="Tile"):
        self.screen.key("alt+w")
        self.click(self.viewer.one("menu item", how))
        time.sleep(0.5)

    def form(self):
        """The options form's window."""
        return self.viewer.wait_for(
            lambda: [f for f in self.windows() if self.viewer.all("push button", "OK", within=f)],
            "the options form")[0]

    def wait_graph_count(self, count):
        self.viewer.wait_for(lambda: len(self.graph_windows()) == count,
                             f"{count} 3D window(s)")

    def drawn(self, frame, name, minimum=200):
        """Waits until the window shows a coloured graph (labels and lines)."""
        def check():
            image = self.screen.shot(os.path.join(self.settings, "probe.png"))
            return image if image.colourful(Viewer.box(frame)) >= minimum else None
        image = self.viewer.wait_for(check, f"a graph drawn in {name}")
        self.shot(name)
        return image

    def file_dialog(self, title, path):
        dialog = self.viewer.one("dialog", title, what=f"the file dialog '{title}'")
        time.sleep(0.3)
        self.screen.type(path)
        # The name field's completion list may still be open on a slow machine (a sanitizer
        # build): the first Return then only closes it, as it would for a user.
        for attempt in range(3):
            time.sleep(0.3)
            self.screen.key("Return")
            try:
                self.viewer.wait_for(lambda: not self.viewer.all("dialog", title),
                                     f"the file dialog '{title}' to close",
                                     timeout=STEP_TIMEOUT if attempt == 2 else 4.0)
                return dialog
            except RoadFailure:
                if attempt == 2:
                    raise
        return dialog

    def save_as(self, proposal, path):
        """Answers the Save As dialog with `path` after checking the name it proposed."""
        dialog = self.viewer.one("dialog", "Save As", what="the Save As dialog")
        name = self.viewer.one("text", within=dialog, what="the file name field")
        proposed = name.queryText().getText(0, -1)
        if os.path.basename(proposed) != proposal:
            raise RoadFailure(f"Save As proposed '{proposed}', not {proposal}")
        self.screen.key("ctrl+a")
        self.file_dialog("Save As", path)

    def other_program_saves(self, path, gedcom):
        """A second program opens `path`, imports `gedcom` and saves it over `path`, then
        ends. Its window covers the first program's while it runs; the helpers work on it."""
        first = self.viewer
        self.other = Viewer(self.screen, self.args.velkaro, path, self.settings, "other.log")
        self.viewer = self.other
        try:
            self.frame(os.path.basename(path))
            self.focus_main()
            self.screen.key("alt+f")
            self.click(self.viewer.one("menu item", "Import"))
            self.file_dialog("Import GEDCOM File", gedcom)
            self.message_box("Not everything in ")
            self.screen.key("Return")
            self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "the box to close")
            self.focus_main()
            self.screen.key("ctrl+s")
            self.viewer.one("dialog", "Save As", what="the Save As dialog")
            time.sleep(0.3)
            self.screen.key("ctrl+a")
            self.screen.type(path)
            self.screen.key("Return")
            replace = self.message_box(f"{os.path.basename(path)} already exists.")
            self.click(self.viewer.one("push button", "Yes", within=replace))
            self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "Save As to close")
            self.shot("other_program_saved")
            self.focus_main()
            self.screen.key("alt+f")
            self.click(self.viewer.one("menu item", "Exit"))
            if not self.viewer.ended(STEP_TIMEOUT) or self.viewer.process.returncode != 0:
                raise RoadFailure("the second program did not end after saving")
        finally:
            self.viewer = first
        self.other.stop()
        self.other = None

    def persons_in(self, path):
        info = subprocess.run([self.args.cli, "info", path], capture_output=True, text=True)
        return json.loads(info.stdout).get("persons") if info.returncode == 0 else None

    # The road ------------------------------------------------------------------------------

    def run(self):
        args = self.args
        saved = os.path.join(self.settings, "family.velk")
        renamed = os.path.join(self.settings, "family copy.velk")

        # 1. The sample family in its person list.
        self.viewer = Viewer(self.screen, args.velkaro, args.family, self.settings)
        listed = self.frame("Tellwyn.velk")
        table = self.viewer.one("table", within=listed, what="the person list")
        rows = table.queryTable().nRows
        if rows != 62:
            raise RoadFailure(f"the sample family lists {rows} persons, not 62")
        self.shot("person_list")
        # Without a window manager the keyboard follows the pointer: a click on the list
        # gives the program the keys. The list then fills the window area (Window > Tile
        # with one window).
        self.click(table.queryTable().getAccessibleAt(0, 0))
        self.screen.key("alt+w")
        self.click(self.viewer.one("menu item", "Tile"))
        self.viewer.wait_for(lambda: Viewer.box(listed)[2] > 600, "the list tiled to full width")

        # 2. Sort by last name with a click on its header.
        header = self.viewer.one("table column header", "Last Name")
        self.click(header)
        def sorted_by_last_name():
            names = [table.queryTable().getAccessibleAt(row, 2).name for row in range(12)]
            return names == sorted(names) and names[0] != "Tellwyn"
        self.viewer.wait_for(sorted_by_last_name, "the list sorted by last name")
        self.shot("sorted_by_last_name")

        # 3. Walk the list with Down: the selection follows.
        self.click(table.queryTable().getAccessibleAt(0, 1))
        self.screen.key("Down", "Down", "Down")
        self.viewer.wait_for(lambda: list(table.queryTable().getSelectedRows()) == [3],
                             "row 4 selected after three Downs")
        chosen_last = table.queryTable().getAccessibleAt(3, 2).name
        chosen_first = table.queryTable().getAccessibleAt(3, 1).name.strip()
        self.shot("walked_down")

        # 4. A double click opens the options form at that person.
        self.click(table.queryTable().getAccessibleAt(3, 1), repeat=2)
        ok = self.viewer.one("push button", "OK", what="the options form's OK")
        start_list = self.viewer.one("list", "Starting Person (Select one)")
        picked = self.selected_item(start_list)
        if not picked.startswith(f"{chosen_last},  {chosen_first}"):
            raise RoadFailure(f"the form chose '{picked}', not {chosen_first} {chosen_last}")
        self.shot("options_form")

        # 5. Fields: values out of range are refused with the standard messages.
        self.set_field("Above", "1000")
        self.click(ok)
        box = self.message_box("Please enter an integer between 0 and 999.")
        self.shot("refused_generations")
        self.screen.key("Return")
        self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "the box to close")
        self.set_field("Above", "2")
        self.set_field("Below", "2")
        self.set_field("Generations (Y)", "nan")
        self.click(ok)
        self.message_box("Please enter a number between 1 and 5.")
        self.shot("refused_distance")
        self.screen.key("Return")
        self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "the box to close")
        self.set_field("Generations (Y)", "1.5")
        self.click(self.viewer.one("radio button", "All in One (Bloodline)"))

        # 6. Return presses OK: a 3D window with the graph.
        self.screen.key("Return")
        self.wait_graph_count(1)
        graph = self.graph_windows()[0]
        before = self.drawn(graph, "first_graph")
        self.no_message_box()

        # 7. Keys and the toolbar move the graph.
        moved = self.hold_key(graph, "Left", "moved_by_key")
        if moved.differs(before, Viewer.box(graph)) < 50:
            raise RoadFailure("holding Left did not move the graph")
        button = self.viewer.one("push button", "Move up (Up)", what="the toolbar's Move up")
        self.click(button)
        time.sleep(0.2)
        self.click(button)
        time.sleep(0.5)
        raised = self.shot("moved_by_toolbar")
        if raised.differs(moved, Viewer.box(graph)) < 50:
            raise RoadFailure("the toolbar's Move graph up did not move the graph")
        # The main row's minus zooms out; Ctrl+1 brings the graph back to where it started.
        zoomed = self.hold_key(graph, "minus", "zoomed_by_minus")
        if zoomed.differs(raised, Viewer.box(graph)) < 50:
            raise RoadFailure("the main row's minus did not zoom the graph")
        self.screen.key("ctrl+1")
        time.sleep(0.8)
        home = self.shot("home_by_ctrl_1")
        if home.differs(before, Viewer.box(graph)) > 200:
            raise RoadFailure("Ctrl+1 did not bring the graph back to its first view")

        # 7a. A tap of Right is a small step and a 10-pixel drag moves the graph about 10
        # pixels: the graph moves a little, not away.
        box = Viewer.box(graph)
        self.screen.key("Right")
        time.sleep(0.6)
        tapped = self.shot("tapped_right")
        was, now = home.middle(box), tapped.middle(box)
        if not now or tapped.colourful(box) < home.colourful(box) / 2:
            raise RoadFailure("a tap of Right took the graph out of the window")
        if not 0.5 < now[0] - was[0] < 80:
            raise RoadFailure("a tap of Right moved the graph by %.1f pixels" % (now[0] - was[0]))
        x, y = box[0] + box[2] // 2, box[1] + box[3] // 2
        self.screen.xdotool("mousemove", "--sync", x, y)
        self.screen.xdotool("mousedown", "1")
        for step in range(1, 6):
            self.screen.xdotool("mousemove", "--sync", x + 2 * step, y)
        self.screen.xdotool("mouseup", "1")
        time.sleep(0.6)
        dragged = self.shot("dragged_10_pixels")
        after = dragged.middle(box)
        if not after or not 6 <= after[0] - now[0] <= 14:
            raise RoadFailure("a 10-pixel drag moved the graph by %s pixels"
                              % ("?" if not after else "%.1f" % (after[0] - now[0])))
        self.screen.key("ctrl+1")
        time.sleep(0.8)

        # 7b. Pointing at a card names its person in the status bar; a click outlines the
        # card in cyan, Escape takes the outline away (the starting person's stays).
        box = Viewer.box(graph)
        cyan = (0, 255, 255)
        outlined = home.count(cyan, box, step=2)
        if outlined == 0:
            raise RoadFailure("the starting person's card has no outline")
        label = home.label_cell(box)
        if label is None:
            raise RoadFailure("no label cell to point at")
        self.screen.xdotool("mousemove", str(label[0]), str(label[1]))
        time.sleep(0.3)
        self.screen.xdotool("mousemove", str(label[0] + 2), str(label[1] + 1))
        status = self.viewer.wait_for(
            lambda: [l for l in self.viewer.all("label", within=self.viewer.one("status bar"))
                     if "(number " in (l.name or "")],
            "the status bar to name the person under the pointer")
        named = status[0].name
        self.shot("pointed_at")
        self.screen.xdotool("click", "1")
        time.sleep(0.8)
        selected = self.shot("clicked_card")
        if selected.count(cyan, box, step=2) <= outlined:
            raise RoadFailure("a click on a card did not outline it")
        # The Person panel (View > Person, Ctrl+I) tells of the person clicked; shown and
        # hidden again, the graph gets its room back.
        number = re.search(r"\(number (\d+)\)", named)
        if not number:
            raise RoadFailure(f"the status bar named no person's number: {named!r}")
        self.screen.key("ctrl+i")
        told = self.viewer.wait_for(
            lambda: (lambda text: text if text and f"({number.group(1)})" in text else None)(
                self.viewer.person_panel_text()),
            "the Person panel to tell of the person clicked")
        if "Birth" not in told and "b." not in told and "Name" not in told:
            raise RoadFailure(f"the Person panel shows no facts: {told[:200]!r}")
        self.shot("person_panel")
        self.screen.key("ctrl+i")
        self.viewer.wait_for(lambda: self.viewer.person_panel_text() is None,
                             "the Person panel to go")
        time.sleep(0.8)
        # The panel had the keyboard: a click on the card gives it back to the graph.
        self.screen.xdotool("mousemove", str(label[0]), str(label[1]))
        self.screen.xdotool("click", "1")
        time.sleep(0.8)
        if self.shot("clicked_card_again").count(cyan, box, step=2) <= outlined:
            raise RoadFailure("a second click on the card did not keep it outlined")
        self.screen.key("Escape")
        time.sleep(0.8)
        if self.shot("selection_cleared").count(cyan, box, step=2) != outlined:
            raise RoadFailure("Escape did not take the outline away")

        # 7c. Ctrl+F asks for a person of the graph; the camera flies to their card.
        self.screen.key("ctrl+f")
        self.viewer.one("text", "Find Person", what="the graph's Find Person field")
        self.screen.type(named.split(",")[0].split(" ")[0])
        self.shot("find_in_graph")
        self.screen.key("Return")
        self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "the Find box to close")
        time.sleep(1.8)
        flown = self.shot("flown_to_card")
        if flown.differs(home, box) < 200 or flown.count(cyan, box, step=2) == 0:
            raise RoadFailure("Find Person did not fly to an outlined card")

        # 7d. Ctrl+E saves what the window shows as a PNG picture of the window's size.
        shown = self.shot("before_export")
        picture = os.path.join(self.settings, "graph.png")
        self.focus_main()  # the Find box gave the keyboard back to nobody
        self.screen.key("ctrl+e")
        self.viewer.one("push button", "Export...", what="the Export Image size box")
        self.shot("export_image_size")
        self.screen.key("Return")
        self.viewer.wait_for(lambda: not self.viewer.all("push button", "Export..."),
                             "the size box to close")
        self.screen.key("ctrl+a")
        self.file_dialog("Export Image", picture)
        self.viewer.wait_for(lambda: os.path.exists(picture), "the exported picture")
        self.no_message_box()
        exported = Image(subprocess.run(["convert", picture, "-depth", "8", "ppm:-"],
                                        check=True, capture_output=True).stdout)
        if not shows_picture(shown, exported, box):
            raise RoadFailure(f"the exported picture ({exported.width} x {exported.height}) "
                              "is not what the window shows")

        # 7e. A double click on a card opens a graph of its own from that person.
        self.screen.key("ctrl+1")
        time.sleep(0.8)
        again = self.screen.shot(os.path.join(self.settings, "probe.png"))
        label = again.label_cell(box)
        self.screen.xdotool("mousemove", str(label[0]), str(label[1]))
        self.screen.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        self.wait_graph_count(2)
        # The new window opens maximized where the first one was.
        self.viewer.wait_for(
            lambda: self.screen.shot(os.path.join(self.settings, "probe.png")).colourful(box)
            >= 200, "a graph drawn in the window from a card")
        self.shot("graph_from_a_card")
        self.screen.key("ctrl+F4")
        self.wait_graph_count(1)  # and the first graph is active again

        # 8. Close the 3D window (Ctrl+F4 closes the active window).
        self.screen.key("ctrl+F4")
        self.wait_graph_count(0)
        self.shot("graph_closed")

        # 8b. Ctrl+R in the list: how the selected person is related to another, found by
        #     name; Show in 3D opens the graph of the path, its lines in orange.
        self.click(table.queryTable().getAccessibleAt(3, 1))
        self.screen.key("ctrl+r")
        self.viewer.one("text", "Other person", what="the Relationship box's name field")
        self.screen.type("Harlan")
        answer = self.viewer.wait_for(
            lambda: [l.name for l in self.viewer.all("label")
                     if "Harlan Wynn" in (l.name or "") and " is the " in l.name],
            "the Relationship box to answer")[0]
        # The sentence begins with a mark of the window's direction (left to right).
        if not answer.startswith(f"\u200e{chosen_first} {chosen_last} is the "):
            raise RoadFailure(f"the Relationship box said '{answer}'")
        self.shot("relationship_asked")
        self.screen.key("Return")
        self.wait_graph_count(1)
        path_graph = self.graph_windows()[0]
        drawn = self.drawn(path_graph, "relationship_graph", minimum=60)
        if drawn.orange(Viewer.box(path_graph)) == 0:
            raise RoadFailure("the relationship's graph shows no orange path")
        self.no_message_box()
        self.screen.key("ctrl+F4")
        self.wait_graph_count(0)

        # 9. A second and a third graph from the form, side by side (Window > Tile shows
        #    the form beside the list and the graphs).
        for index, graph_type in enumerate(("Ancestor", "Descendent")):
            self.tile()
            form = self.form()
            self.click(self.viewer.one("radio button", graph_type, within=form))
            self.click(self.viewer.one("push button", "OK", within=form))
            self.wait_graph_count(index + 1)
            self.no_message_box()
        self.tile()
        graphs = self.graph_windows()
        # Each graph draws at its new size, the active one or not: none waits for a click.
        for index, window in enumerate(graphs):
            self.drawn(window, f"graph_{index + 2}_side_by_side", minimum=60)
        self.no_message_box()
        # Window > Cascade: every window of a usable size, not a strip of a title bar.
        self.tile("Cascade")
        _, _, area_width, area_height = Viewer.box(
            self.viewer.one("frame", "Velkaro", what="the main window"))
        for window in self.graph_windows():
            _, _, width, height = Viewer.box(window)
            if width < area_width // 2 or height < area_height // 2:
                raise RoadFailure(f"Window > Cascade left a graph window of {width} x {height}")
        self.shot("cascaded")
        self.tile()
        # The form would rather be wider than its tile: the window area scrolls, the main
        # window keeps the screen's size.
        _, _, width, height = Viewer.box(self.viewer.one("frame", "Velkaro", what="the main window"))
        if width > self.screen.width or height > self.screen.height:
            raise RoadFailure(f"Window > Tile grew the main window to {width} x {height}")

        # 10. Import through the file dialog with the form still open: the form lists the
        #     new persons and the graphs of the old ones close.
        self.screen.key("alt+f")
        self.click(self.viewer.one("menu item", "Import"))
        self.file_dialog("Import GEDCOM File", args.gedcom)
        self.wait_graph_count(0)
        start_list = self.viewer.one("list", "Starting Person (Select one)")
        self.viewer.wait_for(lambda: start_list.childCount == 9, "the form listing 9 persons")
        self.shot("imported_with_the_form_open")

        # 11. Ctrl+S asks for a name (an import is not saved yet), then Save As another.
        self.focus_main()
        self.screen.key("ctrl+s")
        self.save_as("small_family.velk", saved)
        if not os.path.exists(saved):
            raise RoadFailure("Ctrl+S with a name wrote no file")
        self.shot("saved")
        self.focus_main()
        self.screen.key("alt+f")
        self.click(self.viewer.one("menu item", "Save As..."))
        self.save_as("family.velk", renamed)
        self.frame("family copy.velk")

        # 11b. Another program saves over that file: Ctrl+S here asks before overwriting its
        #      work. No offers Save As (cancelled here), Yes writes over it.
        self.other_program_saves(renamed, args.royal)
        if self.persons_in(renamed) != 3010:
            raise RoadFailure("the second program's save did not write royal92's persons")
        self.focus_main()
        self.screen.key("ctrl+s")
        box = self.message_box("family copy.velk has been changed by another program. "
                               "Overwrite it?")
        self.shot("changed_by_another_program")
        self.click(self.viewer.one("push button", "No", within=box))
        self.viewer.one("dialog", "Save As", what="Save As after No")
        self.screen.key("Escape")
        self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "Save As to close")
        if self.persons_in(renamed) != 3010:
            raise RoadFailure("No to overwriting wrote over the other program's save")
        self.focus_main()
        self.screen.key("ctrl+s")
        box = self.message_box("family copy.velk has been changed by another program.")
        self.click(self.viewer.one("push button", "Yes", within=box))
        self.viewer.wait_for(lambda: self.persons_in(renamed) == 9, "the save over it")
        self.no_message_box()

        # 12. Opening the file already open brings its window forward: no second copy.
        self.focus_main()
        self.screen.key("ctrl+o")
        self.file_dialog("Open", renamed)
        time.sleep(0.5)
        copies = len(self.frames("family copy.velk"))
        lists = [f for f in self.frames("family copy.velk") if self.viewer.all("table", within=f)]
        if len(lists) != 1:
            raise RoadFailure(f"{len(lists)} person lists of the open file after opening it again")
        self.no_message_box()
        self.shot("opened_again")

        # 12b. A family that marries among itself: royal92 imported into a new document, its
        #      bloodline at 12 generations from the first person shows 1,304 persons 21,728
        #      times. The form asks once; Yes (Return) opens the graph with each person once.
        self.focus_main()
        self.screen.key("ctrl+n")
        time.sleep(0.5)
        self.focus_main()
        self.screen.key("alt+f")
        self.click(self.viewer.one("menu item", "Import"))
        self.file_dialog("Import GEDCOM File", args.royal)
        # The file names a sixth marriage of Henry VIII, which the document cannot keep.
        self.message_box("Not everything in royal92.ged could be kept:")
        self.shot("royal_not_kept")
        self.screen.key("Return")
        self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "the box to close")
        royal = self.viewer.wait_for(
            lambda: ([t for t in self.viewer.all("table") if t.queryTable().nRows == 3010]
                     or [None])[0], "a person list of royal92's 3,010 persons")
        forms_before = [f for f in self.windows() if self.viewer.all("push button", "OK", within=f)]
        self.click(royal.queryTable().getAccessibleAt(0, 1), repeat=2)
        royal_form = self.viewer.wait_for(
            lambda: ([f for f in self.windows() if self.viewer.all("push button", "OK", within=f)
                      and f not in forms_before] or [None])[0], "royal92's options form")
        self.click(self.viewer.one("radio button", "All in One (Bloodline)", within=royal_form))
        self.set_field("Above", "12", within=royal_form)
        self.set_field("Below", "12", within=royal_form)
        self.shot("royal_form")
        self.click(self.viewer.one("push button", "OK", within=royal_form))
        self.message_box("This graph shows 1,304 persons 21,728 times. Show each person once?")
        self.shot("each_person_once_asked")
        self.screen.key("Return")
        self.wait_graph_count(1)
        royal_graph = self.graph_windows()[0]
        self.drawn(royal_graph, "royal_each_person_once")
        self.no_message_box()
        # Closing the graph and the form.
        self.click(royal_graph)
        self.screen.key("ctrl+F4")
        self.wait_graph_count(0)
        self.click(royal_form)
        self.screen.key("ctrl+F4")
        self.viewer.wait_for(lambda: royal_form not in self.windows(), "royal92's form to close")
        # (The import stays unsaved: Exit asks about it.)

        # 12c. Another import over the unsaved one asks first; Cancel keeps it and asks for
        #      no file. (Window > royal92 makes its list the active window.)
        self.focus_main()
        self.screen.key("alt+w")
        self.click(self.viewer.wait_for(
            lambda: ([m for m in self.viewer.all("menu item") if m.name.endswith(" royal92")]
                     or [None])[0], "royal92 in the Window menu"))
        time.sleep(0.5)
        self.screen.key("alt+f")
        self.click(self.viewer.one("menu item", "Import"))
        box = self.message_box("Save changes to royal92?")
        self.shot("import_over_an_unsaved_import")
        self.click(self.viewer.one("push button", "Cancel", within=box))
        self.viewer.wait_for(lambda: not self.viewer.all("dialog"), "the box to close")
        time.sleep(0.5)
        if self.viewer.all("dialog"):
            raise RoadFailure("Cancel went on to the import")

        # 12d. File > Open of a GEDCOM file offers to import it into a new person list.
        lists_before = len([t for t in self.viewer.all("table") if t.queryTable().nRows == 9])
        self.focus_main()
        self.screen.key("ctrl+o")
        self.file_dialog("Open", args.gedcom)
        box = self.message_box(f"{os.path.basename(args.gedcom)} is a GEDCOM file. Import it?")
        self.shot("open_of_a_gedcom_file")
        self.click(self.viewer.one("push button", "Yes", within=box))
        self.viewer.wait_for(
            lambda: len([t for t in self.viewer.all("table")
                         if t.queryTable().nRows == 9]) == lists_before + 1,
            "a new person list of the GEDCOM file's 9 persons")
        self.no_message_box()

        # 13. Help > Index: an entry opens its section, Back is offered, Escape closes it.
        self.focus_main()
        self.screen.key("alt+h")
        self.click(self.viewer.one("menu item", "Index"))
        help_window = self.viewer.one("frame", "Velkaro Help", what="the help window")
        self.click(self.viewer.one("list item", "Bloodline graph", within=help_window))
        back = self.viewer.one("push button", "Back", within=help_window)
        self.viewer.wait_for(lambda: back.getState().contains(pyatspi.STATE_SENSITIVE),
                             "the help window's Back button enabled")
        self.shot("help_at_bloodline_graph")
        self.screen.key("Escape")
        self.viewer.gone("frame", "Velkaro Help", "the help window to close on Escape")

        # 14. Quit from the menu: the program ends.
        self.focus_main()
        self.screen.key("alt+f")
        self.click(self.viewer.one("menu item", "Exit"))
        # Only the two imports are not saved: No to saving each.
        for answer in range(2):
            box = self.message_box("Save changes to ")
            self.shot("exit_asks_for_an_import")
            self.click(self.viewer.one("push button", "No", within=box))
            if answer == 0:  # (after the last, the program ends)
                self.viewer.wait_for(
                    lambda: box not in self.viewer.all("dialog") + self.viewer.all("alert"),
                    "the first box to close")
        if not self.viewer.ended(STEP_TIMEOUT):
            self.shot("not_ended")
            raise RoadFailure("Exit did not end the program")
        if self.viewer.process.returncode != 0:
            raise RoadFailure(f"the program ended with status {self.viewer.process.returncode}")
        for path in (saved, renamed):
            info = subprocess.run([args.cli, "info", path], capture_output=True, text=True)
            if info.returncode != 0 or json.loads(info.stdout).get("persons") != 9:
                raise RoadFailure(f"velkaro-cli info {path}: {info.stdout}{info.stderr}")
        print(f"gui_road: {self.step_number} screenshots in {self.out}; {copies} window(s) "
              f"of the file opened twice; both saved files hold 9 persons")

    def close(self):
        for viewer in (self.other, self.viewer):
            if viewer:
                viewer.stop()
        self.screen.close()
        shutil.rmtree(self.settings, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velkaro", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--gedcom", required=True)
    parser.add_argument("--royal", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    road = Road(args)
    try:
        road.run()
    except Exception as failure:  # a failed check, or an object gone while looked at
        try:
            road.shot("failure")
        except Exception:
            pass
        if road.viewer:
            road.viewer.log.flush()
            with open(road.viewer.log.name) as log:
                sys.stderr.write(log.read())
        print(f"gui_road: FAILED at step {road.step_number}: {failure!r}", file=sys.stderr)
        traceback.print_exc()
        return 1
    finally:
        road.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
