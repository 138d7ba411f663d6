# SPDX-License-Identifier: GPL-3.0-or-later
"""A pupil who cannot see the screen does the laboratory work with Orca: real
key presses through the X server, and nothing but what Orca says, read from
the transcript its voice writes.
Usage: orca_pupil.py pages|experiment1|experiment2|record TRANSCRIPT"""

import os
import re
import subprocess
import sys
import time

TITLE = "Лабораторные работы, 11 класс"

# Orca has said all that a key brings once nothing new comes for this long.
QUIET_SECONDS = 1.2
# How long an answer may take: an idle machine answers within a second; the
# bound is for a loaded two-core one running the whole suite.
REACTION_SECONDS = 30

PROCEDURE_TEXTS = [
    "Цель работы",
    "Исследовать взаимодействие тока с постоянным магнитом.",
    "Оборудование",
    "Источник тока, реостат, ключ, витки проволоки, катушка, полосовой магнит, штатив, динамометр, амперметр, "
    "соединительные провода.",
    "Ход работы",
    "На штативе подвесьте динамометр, к динамометру прикрепите магнит, под магнитом расположите катушку и "
    "соберите  электрическую схему согласно рисунку",
    "Установите бегунок реостата в положение, соответствующее максимальному сопротивлению.",
    "Замкните цепь.",
    "Изменяйте силу тока, уменьшая сопротивление реостата, и записывайте показания динамометра в таблицу.",
    "Измените направление тока в катушке. Проведите аналогичные измерения, также записывая результаты "
    "измерений в таблицу. Отметьте изменения показаний динамометра.",
    "Нарисуйте катушку и обозначьте полюсы её магнитного поля.",
    "Первый опыт",
    "Второй опыт",
]
QUESTIONS = [
    "1. Какими способами можно изменить направление движения проводника с током в магнитном поле?",
    "2. Как изменится движение проводника с током в магнитном поле, если одновременно изменить и "
    "направление тока в нем, и расположение полюсов магнита?",
    # The three dots at the end Orca says as a word of its own.
    "3. Направление силы Ампера определяют с помощью правила",
]


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def plain(text):
    """What was said, with the line breaks and spaces of its pieces as one space."""
    return re.sub(r"\s+", " ", text).strip()


class Ears:
    """Everything Orca said, as its voice wrote it down, one utterance a line."""

    def __init__(self, path):
        self.path = path
        self.heard = 0

    def everything(self):
        with open(self.path, encoding="utf-8", errors="replace") as transcript:
            return transcript.read()

    def new(self):
        return self.everything()[self.heard:]

    def wait_for(self, phrases, what):
        """Waits until every phrase has been said since the last key, then
        until Orca is quiet; returns all it said since the last key."""
        deadline = time.monotonic() + REACTION_SECONDS
        while not all(plain(phrase) in plain(self.new()) for phrase in phrases):
            if time.monotonic() > deadline:
                missing = [phrase for phrase in phrases if plain(phrase) not in plain(self.new())]
                fail(f"{what}: Orca did not say {missing}; it said {self.new()!r}")
            time.sleep(0.1)
        return self.quiet()

    def quiet(self):
        """Waits until nothing new is said for a while; returns all said since the last key."""
        length = len(self.everything())
        still = time.monotonic()
        while time.monotonic() - still < QUIET_SECONDS:
            time.sleep(0.1)
            if len(self.everything()) != length:
                length = len(self.everything())
                still = time.monotonic()
        said = self.new()
        self.heard = length
        return said


class Pupil:
    def __init__(self, transcript):
        self.ears = Ears(transcript)
        self.window = os.environ["E2E_WINDOW"]

    def press(self, *keys, hears=(), never=(), what=None):
        """Presses the keys, quickly one after the other, and returns what
        Orca said; fails unless every phrase of hears is among it, and if any
        phrase of never is."""
        what = what or " ".join(keys)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "120", *keys], check=True, timeout=20)
        said = self.ears.wait_for(hears, what)
        wrong = [phrase for phrase in never if plain(phrase) in plain(said)]
        if wrong:
            fail(f"{what}: Orca said {wrong}, which is not there to be said; it said {said!r}")
        return said

    def drag(self, start, end, hears, what):
        """A mouse drag between two points of the window's client area, in
        eight moves with the button held; returns what Orca said."""
        lines = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window], check=True,
                               capture_output=True, text=True, timeout=20).stdout.split()
        place = dict(line.split("=", 1) for line in lines)
        x0, y0 = int(place["X"]), int(place["Y"])
        moves = [["mousemove", str(x0 + start[0]), str(y0 + start[1])], ["mousedown", "1"]]
        for step in range(1, 9):
            moves.append(["mousemove", str(x0 + start[0] + (end[0] - start[0]) * step // 8),
                          str(y0 + start[1] + (end[1] - start[1]) * step // 8)])
        moves.append(["mouseup", "1"])
        for move in moves:
            subprocess.run(["xdotool", *move], check=True, timeout=20)
            time.sleep(0.03)
        return self.ears.wait_for(hears, what)

    def review_window(self, hears, never, what):
        """Orca's flat review reads everything shown in the window, line by
        line (keypad plus twice), and nothing of the pages not shown."""
        return self.press("KP_Add", "KP_Add", hears=hears, never=never, what=what)

    def tab_to(self, button, tabs=12):
        """Tab until Orca names the button."""
        for _ in range(tabs):
            said = self.press("Tab")
            if plain(said).startswith("табуляция " + button) or plain(said).startswith(button):
                return
        fail(f'Tab never reached "{button}"')


def at_start(pupil):
    """The window as Orca meets it at the start, given the focus as a desktop
    gives it to a new window: its title, then the focused button."""
    subprocess.run(["xdotool", "windowfocus", "--sync", pupil.window], check=True, timeout=20)
    pupil.ears.wait_for([TITLE, "титульный лист"], "the window shown")


def pages(pupil):
    at_start(pupil)
    pupil.press("Insert+KP_Enter", hears=[TITLE], what="Orca's title command")
    pupil.review_window(["Наблюдение действия магнитного поля на ток", "иллюстрация: батарея"],
                        ["Цель работы", "амперметр, 0 ампер", "Какими способами"], "the title page")

    pupil.tab_to("ход работы")
    pupil.press("space", hears=["Ход работы"], what="the procedure opened")
    pupil.review_window(PROCEDURE_TEXTS, ["Наблюдение действия", "амперметр, 0 ампер", "Какими способами"],
                        "the procedure read")

    pupil.tab_to("вопросы")
    pupil.press("space", hears=["Контрольные вопросы"], what="the questions opened")
    pupil.review_window(QUESTIONS, ["Цель работы", "амперметр, 0 ампер", "миллиамперметр"], "the questions read")

    pupil.tab_to("титульный лист")
    pupil.press("space", hears=["Лабораторная работа"], what="the title page opened again")
    pupil.press("Escape")


def last(pattern, said, what):
    found = re.findall(pattern, plain(said))
    if not found:
        fail(f"{what}: nothing like {pattern!r} was said: {said!r}")
    return found[-1]


def readings(said, what):
    """The last current and force said: what the pupil writes into the table."""
    return last(r"амперметр, ([0-9,]+) ампер", said, what), last(r"динамометр, ([0-9,]+) ньютон", said, what)


def experiment1(pupil):
    at_start(pupil)
    pupil.tab_to("задание 1")
    # The focus goes to the switch, which names the page with it.
    pupil.press("space", hears=["Опыт 1", "ключ, цепь разомкнута"], what="experiment 1 opened")
    pupil.press("Cyrillic_ka", hears=["ключ, цепь замкнута"], what="the switch closed")
    pupil.press("Home", what="the slider at the greatest resistance already")
    # Each step of the slider is told; the first one as a drag of 10 pixels gives it.
    pupil.press("Right", hears=["динамометр, 1,05 ньютона", "амперметр, 0,1 ампера"], what="one step")
    pupil.press("Left", hears=["динамометр, 1 ньютон", "амперметр, 0 ампер"], what="one step back")
    table = []
    for direction in (1, 2):
        for _ in range(5):
            said = pupil.press("Right", "Right", "Right", "Right")
            table.append((direction, *readings(said, f"direction {direction}, measurement {len(table) + 1}")))
        pupil.press("Home", hears=["динамометр, 1 ньютон", "амперметр, 0 ампер"], what="the slider back")
        if direction == 1:
            pupil.press("Cyrillic_en", hears=["направление тока, против часовой стрелки"], what="the current reversed")
    expected = [
        (1, "0,4", "1,2"), (1, "0,8", "1,4"), (1, "1,2", "1,6"), (1, "1,6", "1,8"), (1, "2", "2"),
        (2, "0,4", "0,8"), (2, "0,8", "0,6"), (2, "1,2", "0,4"), (2, "1,6", "0,2"), (2, "2", "0"),
    ]
    if table != expected:
        fail(f"the results table heard: {table}, expected {expected}")
    # The last steps said whole, as words.
    pupil.press("End", hears=["динамометр, 0 ньютонов", "амперметр, 2 ампера"], what="the far end reversed")
    pupil.press("Cyrillic_en", hears=["направление тока, по часовой стрелке", "динамометр, 2 ньютона"],
                what="the current reversed at the far end")

    # The instruments are reached with Tab, each with what it shows.
    pupil.press("Tab", hears=["движок реостата", "сопротивление наименьшее"], what="Tab to the slider")
    pupil.press("Tab", hears=["изменить направление тока"], what="Tab to the reversing button")
    pupil.press("space", hears=["направление тока, против часовой стрелки", "динамометр, 0 ньютонов"],
                what="the reversing button pressed")
    pupil.press("Shift+Tab", "Shift+Tab", hears=["ключ, цепь замкнута"], what="back to the switch")
    pupil.press("space", hears=["ключ, цепь разомкнута", "амперметр, 0 ампер", "динамометр, 1 ньютон"],
                what="the switch opened by Space")
    pupil.review_window(["динамометр, 1 ньютон", "амперметр, 0 ампер", "ключ, цепь разомкнута",
                         "направление тока, против часовой стрелки"],
                        ["миллиамперметр", "Цель работы", "Какими способами"], "the bench read")
    pupil.press("Escape")


def experiment2(pupil):
    at_start(pupil)
    pupil.tab_to("задание 2")
    pupil.press("space", hears=["Опыт 2", "ключ, цепь разомкнута"], what="experiment 2 opened")
    # With the circuit open the magnet moves alone: where it stands is what is told.
    pupil.press("Left", hears=["вдвинут в моток на 8 процентов"], what="the magnet in, circuit open")
    pupil.press("End", hears=["у мотка, не вдвинут"], what="the magnet out, circuit open")
    pupil.press("Cyrillic_ka", hears=["ключ, цепь замкнута", "миллиамперметр, 50 миллиампер, стрелка вправо"],
                what="the switch closed")
    ring = "моток проволоки на гибких проводах, "
    # A drag of the mouse is told once, where it ends: the magnet (page 350, 508; page at 8, 0)
    # grabbed 100 pixels in and dragged 60 to the left, to Left 290.
    said = pupil.drag((458, 528), (398, 528), [ring + "отклонился вправо на 15 пикселей"], "the magnet dragged")
    if plain(said).count(ring.strip()) != 1:
        fail(f"the drag was told more than once: {said!r}")
    pupil.press("End", hears=[ring + "висит прямо"], what="the magnet out after the drag")
    for key, swing in [("Left", "отклонился вправо на 2 пикселя"), ("Next", "отклонился вправо на 12 пикселей"),
                       ("Home", "отклонился вправо на 30 пикселей"), ("End", "висит прямо")]:
        pupil.press(key, hears=[ring + swing], what=f"the magnet moved by {key}")
    pupil.press("Cyrillic_pe", hears=["полосовой магнит, к мотку обращён северный полюс N"], what="the poles swapped")
    pupil.press("Home", hears=[ring + "отклонился влево на 30 пикселей"], what="the north pole into the ring")
    pupil.press("Cyrillic_en", hears=["направление тока, против часовой стрелки",
                                      "миллиамперметр, 50 миллиампер, стрелка влево", ring + "висит прямо"],
                what="the current reversed")
    pupil.press("Home", hears=[ring + "отклонился вправо на 30 пикселей"], what="both reversed, all the way in")
    # The magnet has had the focus since the mouse pressed it; back to the switch and Tab to it.
    pupil.press("Shift+Tab", "Tab", hears=["полосовой магнит", "вдвинут в моток до конца"], what="Tab to the magnet")
    pupil.press("Escape")


def record(pupil):
    """The readings written into the table on the bench, the report filled
    in, each cell heard with its row and column and each field by its name,
    and the question before closing answered."""
    at_start(pupil)
    pupil.tab_to("задание 1")
    pupil.press("space", hears=["Опыт 1", "ключ, цепь разомкнута"], what="experiment 1 opened")
    pupil.press("Cyrillic_ka", hears=["ключ, цепь замкнута"], what="the switch closed")
    current, force = readings(pupil.press("Right", "Right", "Right", "Right"), "the first measurement")
    pupil.press("Cyrillic_te", hears=["сила тока I в амперах, опыт 1", "ток по часовой стрелке"],
                what="the table opened")
    type_in(pupil, current)
    pupil.press("Tab", hears=["сила F в ньютонах, опыт 1"], what="Tab to the force")
    type_in(pupil, force)
    pupil.press("Return", hears=["сила тока I в амперах, опыт 2"], what="Enter to the next measurement")
    pupil.press("Shift+Tab", hears=["сила F в ньютонах, опыт 1"], what="back to the force")
    # A letter is kept, and the cell says at once what is wrong with it.
    pupil.press("Tab", "Cyrillic_a", hears=["сила тока I в амперах, опыт 2", "только цифры и запятая"],
                what="a letter in the current")
    pupil.press("BackSpace")
    pupil.press("Escape", hears=["задание 1"], what="out of the table")

    pupil.tab_to("отчёт")
    pupil.press("space", hears=["Отчёт", "фамилия и имя ученика"], what="the report opened")
    pupil.press("Cyrillic_i", "Cyrillic_er", "Cyrillic_a")
    pupil.press("Tab", hears=["класс"], what="Tab to the class")
    type_in(pupil, "11")
    pupil.press("Tab", hears=["сила тока I в амперах, опыт 1", current], what="Tab into the report's table")
    pupil.press("Tab", hears=["сила F в ньютонах, опыт 1", force], what="the force in the report's table")
    pupil.tab_to("вывод", tabs=20)
    pupil.press("Cyrillic_de", "Cyrillic_a")
    pupil.press("Tab", hears=["наблюдения к опыту 2"], what="Tab to the observations")
    pupil.press("Tab", hears=["ответ на вопрос 1", QUESTIONS[0]], what="Tab to the first answer")
    pupil.press("Escape", hears=["отчёт"], what="out of the field")
    # Read whole from the button column, as the other pages are.
    pupil.review_window(["Ученик:", "ира", "Класс:", "11", "Дата: " + time.strftime("%d.%m.%Y"), "Вывод:", "да",
                         "график зависимости силы F от силы тока I",
                         QUESTIONS[1], "сохранить PDF"],
                        ["амперметр", "Цель работы"], "the report read")
    pupil.press("Escape", hears=["Отчёт не сохранён", "Сохранить отчёт перед выходом?"], what="the question")
    pupil.press("Alt+Cyrillic_ze", what="closed without saving")


def type_in(pupil, number):
    """Types a reading as Orca said it, a key at a time, each once Orca is
    quiet after the one before (how Orca echoes a digit differs between its
    versions; the report's table reads back what was typed)."""
    for character in number:
        pupil.press("comma" if character == "," else character)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CHECKS:
        print(f"usage: {sys.argv[0]} {'|'.join(CHECKS)} TRANSCRIPT", file=sys.stderr)
        sys.exit(2)
    pupil = Pupil(sys.argv[2])
    try:
        CHECKS[sys.argv[1]](pupil)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        print("--- what the pupil heard", file=sys.stderr)
        print(pupil.ears.everything(), file=sys.stderr)
    print(f"{sys.argv[1]}: passed", file=sys.stderr)


CHECKS = {"pages": pages, "experiment1": experiment1, "experiment2": experiment2, "record": record}

if __name__ == "__main__":
    main()
