# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a circuit off a wiring picture, for the picture checks of both
experiment pages: which wires there are, which terminals each one joins and
in which order the current meets the instruments.

A wire is a connected run of the wiring's opaque pixels.  The pixels within a
terminal's box are left out first, so that wires meeting at one terminal (or
the two leads side by side in a clamp) stay apart.  A wire may pass behind an
instrument or under another wire: its two pieces are then one wire where they
line up across it, running along one row or one column, with nothing but the
instrument or the other wire (and a few pixels of see-through gap beside it)
between their ends.
"""
from collections import deque

# how far a see-through gap beside the wire or instrument passed under may reach
GAP = 3
# a piece of wire that lines up with another runs along the line at least this far
RUN = 8


def _opaque(p):
    return p[3] >= 128


class Wiring:
    """A wiring picture at its page place, with the terminals it may reach
    (name: page box left, top, right, bottom) and what it may pass under
    (a function of a page point: True where a picture covers it)."""

    def __init__(self, picture, place, terminals, covered):
        self.place = place
        self.terminals = terminals
        self.covered = covered
        left, top = place
        w, h = picture.size
        px = picture.load()
        inside = set()
        for (l, t, r, b) in terminals.values():
            for y in range(t, b + 1):
                for x in range(l, r + 1):
                    inside.add((x - left, y - top))
        self.ink = {(x, y) for y in range(h) for x in range(w)
                    if _opaque(px[x, y]) and (x, y) not in inside}
        self.size = (w, h)
        self.label = self._components()
        self._bridge()
        self.wires = self._wires()

    def _components(self):
        label, n = {}, 0
        for start in self.ink:
            if start in label:
                continue
            label[start] = n
            queue = deque([start])
            while queue:
                x, y = queue.popleft()
                for dx in (-1, 0, 1):
                    for dy in (-1, 0, 1):
                        q = (x + dx, y + dy)
                        if q in self.ink and q not in label:
                            label[q] = n
                            queue.append(q)
            n += 1
        self.parent = list(range(n))
        return label

    def _root(self, i):
        while self.parent[i] != i:
            self.parent[i] = self.parent[self.parent[i]]
            i = self.parent[i]
        return i

    def near_terminal(self, point):
        x, y = point[0] + self.place[0], point[1] + self.place[1]
        return any(l - 1 <= x <= r + 1 and t - 1 <= y <= b + 1
                   for (l, t, r, b) in self.terminals.values())

    def _passable(self, points):
        """True when a gap between two wire ends is something the wire passes
        under: every point covered by an instrument or another wire, or a
        see-through point at most GAP points from one."""
        left, top = self.place
        cover = [self.covered((x + left, y + top)) or (x, y) in self.ink for x, y in points]
        if not any(cover):
            return False
        for i, c in enumerate(cover):
            if not c and not any(cover[j] for j in range(max(0, i - GAP), min(len(cover), i + GAP + 1))):
                return False
        return True

    def _bridge(self):
        w, h = self.size
        lines = [[(x, y) for x in range(w)] for y in range(h)]
        lines += [[(x, y) for y in range(h)] for x in range(w)]
        for line in lines:
            runs, cur = [], None
            for i, p in enumerate(line):
                if p in self.ink:
                    if cur is None:
                        cur = [i, i]
                    cur[1] = i
                elif cur is not None:
                    runs.append(cur)
                    cur = None
            if cur is not None:
                runs.append(cur)
            # a run along the line faces the next one: the short runs between
            # them are wires crossing the line, which it may pass under
            along = [r for r in runs if r[1] - r[0] + 1 >= RUN]
            for (a0, a1), (b0, b1) in zip(along, along[1:]):
                end_a, end_b = line[a1], line[b0]
                la, lb = self.label[end_a], self.label[end_b]
                if self._root(la) == self._root(lb):
                    continue
                if self.near_terminal(end_a) or self.near_terminal(end_b):
                    continue
                if self._passable(line[a1 + 1:b0]):
                    self.parent[self._root(la)] = self._root(lb)

    def _wires(self):
        wires = {}
        for p, n in self.label.items():
            wires.setdefault(self._root(n), set()).add(p)
        return list(wires.values())

    def reached(self, wire):
        """The terminals a wire comes within a pixel of."""
        left, top = self.place
        names = set()
        for name, (l, t, r, b) in self.terminals.items():
            for x, y in wire:
                if l - 1 <= x + left <= r + 1 and t - 1 <= y + top <= b + 1:
                    names.add(name)
                    break
        return names

    def pieces(self, wire):
        """How many separate runs of pixels a wire is drawn in."""
        return len({self.label[p] for p in wire})


def problems_with_wires(wiring):
    """Wires that do not join exactly two terminals."""
    out = []
    for wire in wiring.wires:
        reached = wiring.reached(wire)
        if len(reached) != 2:
            x, y = min(wire)
            out.append("a wire near page %d,%d joins %s" % (
                x + wiring.place[0], y + wiring.place[1], sorted(reached) or "nothing"))
    return out


def series(wiring, instruments, start, end):
    """Walks the circuit from the terminal start to the terminal end: a list
    of (instrument, the terminal the current enters it by).  instruments maps
    each instrument to its terminals; the current leaves an instrument by its
    other wired terminal.  Raises AssertionError where the circuit breaks."""
    joins = {}
    for wire in wiring.wires:
        reached = sorted(wiring.reached(wire))
        if len(reached) == 2:
            a, b = reached
            assert a not in joins and b not in joins, "two wires on %s" % (a if a in joins else b)
            joins[a], joins[b] = b, a
    owner = {t: name for name, terms in instruments.items() for t in terms}
    order, at = [], start
    for _ in range(len(instruments) + 1):
        assert at in joins, "no wire on " + at
        at = joins[at]
        if at == end:
            return order
        inst = owner[at]
        order.append((inst, at))
        leave = [t for t in instruments[inst] if t != at and t in joins]
        assert len(leave) == 1, "%s: the current leaves by %s" % (inst, leave or "nothing")
        at = leave[0]
    raise AssertionError("the circuit does not come back to " + end)


def closest(wiring, a, b, limit):
    """The smallest distance in pixels (the larger of the row and column
    distance) between two wires, or None when it is limit or more."""
    b_set = b
    for d in range(limit):
        for x, y in a:
            for dx in range(-d, d + 1):
                if (x + dx, y - d) in b_set or (x + dx, y + d) in b_set:
                    return d
            for dy in range(-d + 1, d):
                if (x - d, y + dy) in b_set or (x + d, y + dy) in b_set:
                    return d
    return None


def crowding(wiring, terminals, limit):
    """How near another wire comes to a wire on one of the terminals named,
    when nearer than limit pixels; None when every such wire keeps clear."""
    for wire in (w for w in wiring.wires if wiring.reached(w) & set(terminals)):
        for other in wiring.wires:
            if other is not wire:
                d = closest(wiring, wire, other, limit)
                if d is not None:
                    return d
    return None
