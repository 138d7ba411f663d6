# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of the running program, through AT-SPI (pyatspi),
and the real key presses and drags of a pupil (xdotool)."""

import os
import subprocess
import sys
import time

import pyatspi

TITLE = "Лабораторные работы, 11 класс"
PAGES = ["Лабораторная работа", "Ход работы", "Опыт 1", "Опыт 2", "Контрольные вопросы", "Отчёт"]


# How long the program may take to answer a key, a click or an action. An idle
# machine sees the answer within a second; the bound is for a loaded two-core
# one running the whole suite, sanitizers on: a wrong answer fails either way.
REACTION_SECONDS = 30


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def within(seconds, probe, what):
    """Waits until probe() returns something true and returns it."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"not within {seconds} s: {what}")
        time.sleep(0.1)


def stable(probe):
    """probe()'s answer once two readings in a row agree: what a pupil hears
    once the program has caught up with the keys."""
    last = probe()
    for _ in range(50):
        time.sleep(0.15)
        now = probe()
        if now == last:
            return now
        last = now
    fail(f"no steady answer, last {last!r}")


def fresh(node):
    """The node as it is now, not as the client's cache remembers it."""
    node.clearCache()
    return node


def states(node):
    return set(fresh(node).getState().getStates())


def showing(node):
    return pyatspi.STATE_SHOWING in states(node)


def what_it_is(name):
    """An element's name without the state that follows its comma ("ключ, цепь замкнута")."""
    return name.partition(", ")[0]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def window():
    """The program's window, once the program has joined the accessibility bus."""

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for child in app:
                if child is not None and child.name == TITLE:
                    return child
        return None

    return within(60, find, f'an accessible window named "{TITLE}"')


class Program:
    """The program as a screen-reader user meets it."""

    def __init__(self):
        self.window = window()
        self.x_window = os.environ["E2E_WINDOW"]

    def pages(self):
        """The pages in the window: the shown one alone."""
        return [child for child in fresh(self.window) if child.getRole() == pyatspi.ROLE_PANEL]

    def page(self, caption):
        for child in self.pages():
            if child.name == caption:
                return child
        fail(f'no page "{caption}" in the window, only {[page.name for page in self.pages()]}')

    def shown_page(self):
        shown = [page.name for page in self.pages() if showing(page)]
        return shown[0] if len(shown) == 1 else shown

    def open(self, button, caption):
        """Presses a page button (a press action clicks it a moment later) and waits for its page."""
        self.press(self.button(button))
        within(REACTION_SECONDS, lambda: self.shown_page() == caption,
               f'"{caption}" the only page showing after "{button}"')

    def button(self, caption):
        for child in self.window:
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == caption:
                return child
        fail(f'no button "{caption}"')

    def element(self, page, name, role=None):
        """An element by what it is, whatever state its name says after a comma."""
        for child in self.page(page):
            if what_it_is(child.name) == name and (role is None or child.getRole() == role):
                return child
        fail(f'no element "{name}" on the page "{page}"')

    def description(self, page, name):
        return fresh(self.element(page, name)).description

    def reading(self, page, meter):
        """A meter's reading, or a switch's state: its name after the comma."""
        return fresh(self.element(page, meter)).name.partition(", ")[2]

    def wait_reading(self, page, meter, expected):
        within(REACTION_SECONDS, lambda: self.reading(page, meter) == expected,
               f'{meter} reads "{expected}" (it reads "{self.reading(page, meter)}")')

    def press(self, node):
        self.act(node, "Press")

    def act(self, node, name):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if name not in names:
            fail(f'"{node.name}" has no action {name}, only {names}')
        action.doAction(names.index(name))

    def value(self, page, name):
        return fresh(self.element(page, name, pyatspi.ROLE_SPIN_BUTTON)).queryValue().currentValue

    def wait_value(self, page, name, value, what):
        within(REACTION_SECONDS, lambda: self.value(page, name) == value,
               f"{what}: {name} at {value} (at {self.value(page, name)})")

    def set_value(self, page, name, value):
        self.element(page, name, pyatspi.ROLE_SPIN_BUTTON).queryValue().currentValue = value
        within(REACTION_SECONDS, lambda: self.value(page, name) == value, f"{name} at {value}")

    # --- the pupil's hands
    def keys(self, *keys):
        """Real key presses, delivered by the X server to the focused window."""
        for key in keys:
            xdotool("key", "--clearmodifiers", key)
            time.sleep(0.08)
        self.settle()

    def focus(self):
        xdotool("windowfocus", "--sync", self.x_window)

    def settle(self):
        time.sleep(0.4)

    def geometry(self):
        lines = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.x_window],
                               check=True, capture_output=True, text=True).stdout.split()
        values = dict(line.split("=", 1) for line in lines)
        return int(values["X"]), int(values["Y"])

    def drag(self, start, end):
        """A mouse drag from one point of the window's client area to another."""
        x0, y0 = self.geometry()
        xdotool("mousemove", str(x0 + start[0]), str(y0 + start[1]))
        xdotool("mousedown", "1")
        for step in range(1, 9):
            x = start[0] + (end[0] - start[0]) * step // 8
            y = start[1] + (end[1] - start[1]) * step // 8
            xdotool("mousemove", str(x0 + x), str(y0 + y))
            time.sleep(0.02)
        xdotool("mouseup", "1")
        # The pointer goes out of the way, over the empty page below the buttons.
        xdotool("mousemove", str(x0 + 1480), str(y0 + 760))
        self.settle()

    def screenshot(self, path):
        """The window as painted, once two captures in a row agree."""
        self.settle()
        previous = path + ".previous.png"
        subprocess.run(["import", "-window", self.x_window, f"png24:{previous}"], check=True)
        for _ in range(10):
            subprocess.run(["import", "-window", self.x_window, f"png24:{path}"], check=True)
            if differing_pixels(previous, path) == 0:
                return path
            os.replace(path, previous)
            time.sleep(0.3)
        fail(f"the window never stood still for a capture ({path})")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=20)


def differing_pixels(first, second):
    run = subprocess.run(["compare", "-metric", "AE", first, second, "null:"], capture_output=True, text=True)
    try:
        return int(float(run.stderr.split()[0]))
    except (ValueError, IndexError):
        fail(f"compare could not compare {first} and {second}: {run.stderr.strip()}")


def expect_equal(actual, expected, what):
    if actual != expected:
        fail(f"{what}: expected {expected!r}, found {actual!r}")


def run(checks):
    """Runs the named check; a failure is reported as the check's own words."""
    name = sys.argv[1] if len(sys.argv) > 1 else ""
    if name not in checks:
        print(f"usage: {sys.argv[0]} {'|'.join(checks)}", file=sys.stderr)
        sys.exit(2)
    try:
        checks[name](Program())
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"{name}: passed", file=sys.stderr)
